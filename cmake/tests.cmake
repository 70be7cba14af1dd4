# The tests: the unit tests beside the code in src/ and the end-to-end tests
# in tests/, in one GoogleTest binary; the test programs they run; the
# Windows window's tests; the checks of the layers' include direction and of
# the test suites' names.
enable_testing()

add_program_folder(${PROJECT_SOURCE_DIR}/tests/programs test-programs)
add_cobol_folder(${PROJECT_SOURCE_DIR}/tests/programs test-programs)
if(WIN32)
  set(test-programs_TARGETS ${test-programs_TARGETS} cobol_runtime_copies)
endif()

# The unit tests of every layer, but those of the other system's folders.
file(GLOB_RECURSE UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*_test.cpp)
foreach(folder ${KV_OTHER_SYSTEM_FOLDERS})
  kv_remove_under(UNIT_TEST_SOURCES ${folder})
endforeach()
file(GLOB END_TO_END_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
if(WIN32)
  # Not applicable on Windows: the terminal dialog's tests (curses, tmux) and
  # the long run's footprint, which reads /proc.
  list(FILTER END_TO_END_SOURCES EXCLUDE REGEX "/(tui_e2e|long_run)_test\\.cpp$")
endif()
add_executable(kvshell_tests ${UNIT_TEST_SOURCES} ${END_TO_END_SOURCES})
kv_link_flags(kvshell_tests)
target_include_directories(kvshell_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# Each test source is compiled on its own, no unity batches: names at file
# scope may repeat from test to test. A fresh `make test` took as long either
# way here (docs/ci.md). The Windows build's GCC 12 at -O3 warns, wrongly,
# that "text" + std::string(...) may copy overlapping bytes (-Wrestrict): in
# the tests such a sum is written with append.
target_link_libraries(kvshell_tests PRIVATE kvshell_support GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
kv_program_host(kvshell_tests)
target_compile_definitions(kvshell_tests PRIVATE
  KV_TEST_PROGRAMS_DIR="${KV_TARGET_PATH_PREFIX}${PROJECT_BINARY_DIR}/test-programs"
  KV_DEMO_PROGRAMS_DIR="${KV_TARGET_PATH_PREFIX}${PROJECT_BINARY_DIR}/demo-programs"
  KV_SOURCE_DIR="${KV_TARGET_PATH_PREFIX}${PROJECT_SOURCE_DIR}"
  KV_SHELL_BINARY="${KV_TARGET_PATH_PREFIX}$<TARGET_FILE:kvshell>"
  KV_DEMO_HELP_FILE="${KV_DEMO_HELP_FILE}")
add_dependencies(kvshell_tests kvshell ${test-programs_TARGETS} ${demo-programs_TARGETS})
if(TARGET demo_help)
  add_dependencies(kvshell_tests demo_help)
endif()
include(GoogleTest)
gtest_discover_tests(kvshell_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
if(WIN32 AND CMAKE_HOST_UNIX)
  # A COBOL screen program on kvshell.exe's console: Wine in tmux, driven
  # from the build machine (the test binary under Wine cannot drive tmux).
  add_test(NAME windows.screen_program COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/screen_program_test.sh
    $<TARGET_FILE:kvshell> ${PROJECT_BINARY_DIR}/demo-programs/suite ${PROJECT_SOURCE_DIR}/demo/data)
  set_tests_properties(windows.screen_program PROPERTIES TIMEOUT 180)
endif()

# The Windows main window, driven by keys under Wine on a virtual X display
# (docs/windows.md): one ctest test per case of tests/window.
if(WIN32 AND CMAKE_HOST_UNIX)
  add_executable(help_recorder tests/window/help_recorder.c)
  # Asks the window what only Win32 tells (its default button, its status bar), and sizes it.
  add_executable(window_probe tests/window/window_probe.c)
  # The reference of the window's start benchmark (bench/window_start.py).
  add_executable(bench_bare_window bench/bare_window.c)
  # And the fairer one: the main window's kinds and number of parts, with no shell behind them.
  add_executable(bench_bare_dialog bench/bare_window.c bench/bare_dialog.rc)
  target_compile_definitions(bench_bare_dialog PRIVATE BARE_DIALOG)
  target_link_libraries(bench_bare_dialog PRIVATE comctl32)
  set_source_files_properties(bench/bare_dialog.rc PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/src/kvshell.manifest)
  kv_link_flags(help_recorder window_probe bench_bare_window bench_bare_dialog)
  add_dependencies(kvshell_tests help_recorder window_probe bench_bare_window bench_bare_dialog)
  # The help command's end-to-end test records the viewer's command line with it.
  target_compile_definitions(kvshell_tests PRIVATE KV_HELP_RECORDER="${KV_TARGET_PATH_PREFIX}$<TARGET_FILE:help_recorder>")
  # Class.case: the test WindowDialog.a_case runs WindowDialog.test_a_case.
  set(KV_WINDOW_TESTS WindowDialog.the_folder_list_after_refresh WindowDialog.open_runs_the_sign_on_chain
    WindowDialog.a_refusal_is_a_note_that_escape_closes WindowDialog.remove_asks_first_and_no_is_the_default
    WindowDialog.a_bad_data_path_is_marked WindowDialog.f1_opens_the_focused_parts_page
    WindowDialog.what_cannot_be_kept_is_stopped_or_refused WindowDialog.every_launch_says_a_program_is_running
    WindowDialog.a_resized_window_is_drawn_whole WindowDialog.the_default_button_is_the_one_enter_presses
    WindowDialog.errors_and_notes_have_their_own_icons WindowDialog.a_new_folder_is_selected_in_the_list
    WindowDialog.a_refused_open_shows_no_program_running
    WindowWhileAProgramWorks.the_window_answers_and_repaints_and_takes_no_input
    WindowWhileAProgramWorks.keys_typed_while_a_program_works_never_reach_the_next_one
    WindowStartUpNote.the_start_up_message_is_a_note_at_the_first_turn
    WindowSite.names_beyond_a_to_z_are_created_listed_and_saved_as_typed
    WindowHelpViewerFailure.a_failing_viewer_is_said_on_the_status_bar
    WindowCrash.a_crash_is_named_in_a_box_and_told_at_the_next_start)
  foreach(test ${KV_WINDOW_TESTS})
    string(REPLACE "." ".test_" unittest_name ${test})
    add_test(NAME ${test}
      COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/window/window_dialog_test.py ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
              ${unittest_name})
    # One at a time: the window tests share a Wine prefix of their own, whose
    # session each test starts on its display and ends.
    set_tests_properties(${test} PROPERTIES TIMEOUT 300 LABELS window RUN_SERIAL TRUE)
  endforeach()
  # A clerk's whole day by keys, in a console of its own with the demo's programs.
  add_test(NAME AClerksDay.a_whole_day_by_keys
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/window/window_dialog_test.py ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
            AClerksDay.test_a_whole_day_by_keys)
  set_tests_properties(AClerksDay.a_whole_day_by_keys PROPERTIES TIMEOUT 400 LABELS window RUN_SERIAL TRUE)
endif()
if(NOT (WIN32 AND CMAKE_HOST_UNIX))
  # No recorder: the help command's end-to-end test writes a script instead.
  target_compile_definitions(kvshell_tests PRIVATE KV_HELP_RECORDER="")
endif()


# Includes stay within what each layer may see: the kv_layer graph of CMakeLists.txt.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.include_direction
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layers/include_direction.py ${PROJECT_SOURCE_DIR})
# Each test suite is named after its file, so that a file name gives its --gtest_filter.
add_test(NAME layers.suite_names
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layers/suite_names.py ${PROJECT_SOURCE_DIR})
