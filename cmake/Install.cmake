# `cmake --install`: the editor, its menu entry and its icon, Quorvane PC with
# its menu entry, icon and manual page, the terminal program with its manual
# page and its bash completion, and nothing else; the tests and the helper
# programs stay in the build folder.
include(GNUInstallDirs)

install(TARGETS quorvane quorvane-pc quorvane-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/quorvane-save.1 ${CMAKE_CURRENT_SOURCE_DIR}/docs/quorvane-pc.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion looks for a command's completion when it is first used.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane-save.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quorvane-save)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane.desktop ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane-pc.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane.svg ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane-pc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(BUILD_TESTING)
  foreach(entry quorvane quorvane-pc)
    add_test(NAME Install.DesktopEntryPassesTheValidator.${entry}
             COMMAND desktop-file-validate ${CMAKE_CURRENT_SOURCE_DIR}/data/${entry}.desktop)
    # The check fails on hints too: a menu entry that hints is one we would fix.
    set_tests_properties(Install.DesktopEntryPassesTheValidator.${entry} PROPERTIES FAIL_REGULAR_EXPRESSION ".")
    add_test(NAME Install.IconRendersAtMenuSize.${entry}
             COMMAND rsvg-convert --width 48 --height 48 --output ${CMAKE_BINARY_DIR}/${entry}-48.png
                     ${CMAKE_CURRENT_SOURCE_DIR}/data/${entry}.svg)
  endforeach()
  # A staged install into a folder of the build's own lists every file the
  # install rules put in place: exactly these ten.
  add_test(NAME Install.PutsOnlyTheProgramsTheirEntryIconManualAndCompletion
           COMMAND sh -c "rm -rf \"$1\" && DESTDIR=\"$1\" \"$2\" --install \"$3\" --prefix /usr >/dev/null && cd \"$1\" && find . ! -type d | LC_ALL=C sort"
                   sh ${CMAKE_BINARY_DIR}/install-check ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
  set_tests_properties(Install.PutsOnlyTheProgramsTheirEntryIconManualAndCompletion PROPERTIES PASS_REGULAR_EXPRESSION
    "^\\./usr/bin/quorvane\n\\./usr/bin/quorvane-pc\n\\./usr/bin/quorvane-save\n\\./usr/share/applications/quorvane-pc\\.desktop\n\\./usr/share/applications/quorvane\\.desktop\n\\./usr/share/bash-completion/completions/quorvane-save\n\\./usr/share/icons/hicolor/scalable/apps/quorvane-pc\\.svg\n\\./usr/share/icons/hicolor/scalable/apps/quorvane\\.svg\n\\./usr/share/man/man1/quorvane-pc\\.1\n\\./usr/share/man/man1/quorvane-save\\.1\n$")
  foreach(manual quorvane-save quorvane-pc)
    string(TOUPPER ${manual} heading)
    add_test(NAME Install.ManualPageRendersWithoutWarnings.${manual}
             COMMAND sh -c "out=$(MANWIDTH=80 man --warnings -l \"$1\" 2>&1 >/dev/null); [ -z \"$out\" ] || { echo \"$out\"; exit 1; }; MANWIDTH=80 man -l \"$1\" | grep -q \"^$2(1)\""
                     sh ${CMAKE_CURRENT_SOURCE_DIR}/docs/${manual}.1 ${heading})
  endforeach()
  add_test(NAME Install.BashCompletionCompletesCommandsAndKeys
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/cli/completion_test.sh
                   ${CMAKE_CURRENT_SOURCE_DIR}/data/quorvane-save.bash-completion $<TARGET_FILE:quorvane-save>
                   $<TARGET_FILE:make_sound_save>)
  add_test(NAME Install.UninstallRemovesWhatMakeInstallPut
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/uninstall_test.sh
                   ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/uninstall-check)
  # Both install from the build folder, and each install rewrites its
  # manifest: run together, one would read the other's.
  set_tests_properties(Install.PutsOnlyTheProgramsTheirEntryIconManualAndCompletion Install.UninstallRemovesWhatMakeInstallPut
                       PROPERTIES RESOURCE_LOCK install-manifest)
endif()
