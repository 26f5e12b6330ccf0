# `make package`: a Debian package of what `cmake --install` puts in place
# (the editor window, Quorvane PC and the terminal program), for /usr. Its dependencies are what dpkg-shlibdeps finds for the libraries
# the editor links; Debian's libqt6gui6 brings the X11 platform plugin along.
set(QUORVANE_PACKAGE_CONTACT "Quorvane developers <developers@quorvane.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Pokemon Red/Blue/Yellow battery saves")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvane loads the battery save (.sav file) of Pokemon Red, Blue or Yellow,"
  "shows each member of the party and lets you change its species, level,"
  "stats, experience, moves, nickname, OT name and OT ID, then writes the save"
  "back with the types, Pokedex flags and checksum the game expects. Single"
  "party members can be exported to and imported from .pkm files."
  "The terminal program quorvane-save reaches the whole save: the trainer,"
  "money, badges, the Pokedex, the party, all twelve PC boxes, the bag, the PC"
  "items, the Day Care, the Hall of Fame and Yellow's Pikachu. It shows a save"
  "as text, exports it as JSON, applies JSON or KEY=VALUE edits, moves members"
  "between party and boxes and lists what the game would reject or undo. A"
  "manual page and bash completion come with it."
  "Quorvane PC (quorvane-pc) shows the whole save in a window, in English or"
  "Czech: the trainer, the party beside the PC boxes and the Day Care with"
  "members moved by drag and drop, every field of a member, the items, the"
  "Pokedex and the Hall of Fame, with undo, backups and what the game would"
  "reject or undo listed as you edit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the window draws its captions and numbers in where the Windows
# ones are missing; a bare system has no other, and would draw boxes. Kana,
# for the names of the Japanese games in Quorvane PC, from any of Debian's
# Japanese Gothic fonts, VL Gothic the smallest.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-vlgothic | fonts-japanese-gothic")
# Qt's own texts of its dialogs in the user's language, for Quorvane PC.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
