# libFuzzer targets, built only in a folder of their own configured with
# -DQUORVANE_FUZZ=ON and clang (`make fuzz` does both), so the normal build
# never needs clang.
option(QUORVANE_FUZZ "Build the libFuzzer targets, with AddressSanitizer and UBSan" OFF)

if(QUORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVANE_FUZZ needs clang++ (libFuzzer); this build uses ${CMAKE_CXX_COMPILER_ID}")
  endif()

  # Everything is built with both sanitizers, and any UB halts at once, so
  # libFuzzer sees it as a crash. Only the program's own code carries the
  # coverage hooks libFuzzer steers by: in the helpers that check its work
  # they would only slow every input and reward the fuzzer for nothing.
  # Nor does the program's code whose branches tell nothing of the input
  # (fuzz/coverage-ignorelist.txt).
  # UBSan's pointer-overflow check alone is left to `make sanitize`: it puts
  # a compare on every pointer sum, which libFuzzer's compare hooks then
  # trace, an eighth of each input's time; and every pointer the program
  # makes from an input's bytes is one it reads or writes through, where
  # AddressSanitizer stops it.
  set(QUORVANE_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  set(QUORVANE_FUZZ_IGNORED ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/coverage-ignorelist.txt)
  target_compile_options(quorvane_model PUBLIC ${QUORVANE_FUZZ_SANITIZERS}
    PRIVATE -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${QUORVANE_FUZZ_IGNORED})
  target_link_options(quorvane_model PUBLIC ${QUORVANE_FUZZ_SANITIZERS})
  get_target_property(QUORVANE_MODEL_SOURCES quorvane_model SOURCES)
  set_source_files_properties(${QUORVANE_MODEL_SOURCES} PROPERTIES OBJECT_DEPENDS ${QUORVANE_FUZZ_IGNORED})
  # The list names the files it leaves out, which a unity source would hide
  # under its own name: the model compiles here file by file.
  set_target_properties(quorvane_model PROPERTIES UNITY_BUILD OFF)

  # Shared by the targets: the bytes a save may change in, the document
  # target's inputs, and the fixture saves the tests build too.
  add_library(quorvane_fuzz_support STATIC
    fuzz/DocumentInput.cpp
    fuzz/EditedPlaces.cpp
    fuzz/SaveRegions.cpp
    tests/support/FixtureSave.cpp
    tests/support/JapaneseSoundSave.cpp
    tests/support/SoundSave.cpp)
  target_include_directories(quorvane_fuzz_support PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(quorvane_fuzz_support PUBLIC quorvane_model)

  # A target's own code drives and checks the program: linked with
  # libFuzzer, built without its hooks.
  set(QUORVANE_FUZZ_TARGETS)
  function(quorvane_fuzz_target name source)
    add_executable(${name} ${source} ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE quorvane_fuzz_support)
    set(QUORVANE_FUZZ_TARGETS ${QUORVANE_FUZZ_TARGETS} ${name} PARENT_SCOPE)
  endfunction()

  # Each target drives the model alone: the window's handlers only carry
  # texts and chooser positions to it, and no Qt slows an input down.
  quorvane_fuzz_target(fuzz_load_save fuzz/LoadSaveFuzzer.cpp)
  quorvane_fuzz_target(fuzz_member_file fuzz/MemberFileFuzzer.cpp)
  quorvane_fuzz_target(fuzz_name_codec fuzz/NameCodecFuzzer.cpp)
  quorvane_fuzz_target(fuzz_save_document fuzz/SaveDocumentFuzzer.cpp)

  # Each target's seed corpus is written by the build into corpus/<target>/;
  # libFuzzer adds what it learns to the same folder on later runs.
  add_executable(make_seed_corpora fuzz/MakeSeedCorpora.cpp)
  target_link_libraries(make_seed_corpora PRIVATE quorvane_fuzz_support)
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/corpus/seeded
    COMMAND make_seed_corpora ${CMAKE_CURRENT_BINARY_DIR}/corpus
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/corpus/seeded
    DEPENDS make_seed_corpora
    COMMENT "Writing the fuzz seed corpora")
  add_custom_target(fuzz_seeds DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/corpus/seeded)

  add_custom_target(fuzzers DEPENDS ${QUORVANE_FUZZ_TARGETS} fuzz_seeds)
endif()
