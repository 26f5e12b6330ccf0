# Benchmarks (`make bench`): off in everyday builds, which then need neither
# Google Benchmark nor the X libraries the start-up watch uses.
option(QUORVANE_BENCH "Build the benchmarks and the bare Qt window they compare the editor with" OFF)

if(QUORVANE_BENCH)
  if(NOT TARGET quorvane_fixtures)
    message(FATAL_ERROR "The benchmarks build their saves with the test fixtures; configure with BUILD_TESTING=ON")
  endif()
  find_package(benchmark REQUIRED)
  find_package(X11 REQUIRED)
  if(NOT X11_Xdamage_FOUND)
    message(FATAL_ERROR "The start-up watch needs the X DAMAGE library (Debian: libxdamage-dev)")
  endif()

  add_executable(quorvane_bare_window bench/BareWindow.cpp)
  target_link_libraries(quorvane_bare_window PRIVATE Qt6::Widgets)
  add_executable(quorvane_bare_pc_window bench/BarePcWindow.cpp)
  target_link_libraries(quorvane_bare_pc_window PRIVATE Qt6::Widgets)

  add_executable(quorvane_bench
    bench/BenchMain.cpp
    bench/BenchFolder.cpp
    bench/BenchSave.cpp
    bench/CliProcessBench.cpp
    bench/LoadSaveBench.cpp
    bench/PlainMemberControls.cpp
    bench/SafeWriteBench.cpp
    bench/MedianCollector.cpp
    bench/NameCodecBench.cpp
    bench/PcBenchSave.cpp
    bench/PcViewBench.cpp
    bench/PlayerBenchSave.cpp
    bench/StartComparison.cpp
    bench/StartWatch.cpp
    bench/Summary.cpp)
  target_link_libraries(quorvane_bench PRIVATE
    quorvane_window quorvane_pc quorvane_fixtures benchmark::benchmark X11::X11 X11::Xdamage)
  # The programs whose start it times (the editor and Quorvane PC, each
  # beside its bare window), the terminal program it runs
  # whole, and a folder on the build's own
  # disk, so a write's flush reaches a real device.
  target_compile_definitions(quorvane_bench PRIVATE
    QUORVANE_EDITOR_PROGRAM="$<TARGET_FILE:quorvane>"
    QUORVANE_SAVE_PROGRAM="$<TARGET_FILE:quorvane-save>"
    QUORVANE_BARE_WINDOW_PROGRAM="$<TARGET_FILE:quorvane_bare_window>"
    QUORVANE_PC_PROGRAM="$<TARGET_FILE:quorvane-pc>"
    QUORVANE_BARE_PC_WINDOW_PROGRAM="$<TARGET_FILE:quorvane_bare_pc_window>"
    QUORVANE_BENCH_WORK_PARENT="${CMAKE_BINARY_DIR}")
  add_dependencies(quorvane_bench quorvane quorvane-save quorvane_bare_window quorvane-pc quorvane_bare_pc_window)

  # The native side of the web bench (make web-bench): the model and its
  # JSON alone, no window, so it builds without the Qt tree.
  add_executable(quorvane_native_load_export bench/web/ModelLoadExport.cpp bench/PcBenchSave.cpp bench/PlayerBenchSave.cpp)
  target_link_libraries(quorvane_native_load_export PRIVATE quorvane_json quorvane_fixtures)
endif()
