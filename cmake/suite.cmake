# Helpers every folder uses to declare programs and tests the same way.

# suite_program(NAME ENTRY fn LIBS libs... [GRAPHICS | WINDOW_IF_DISPLAY])
# Makes the executable NAME from a generated main that starts the machine and
# calls the global entry `int fn()`. GRAPHICS programs open a window by
# default; WINDOW_IF_DISPLAY ones take it when a display is there.
function(suite_program name)
  cmake_parse_arguments(P "GRAPHICS;WINDOW_IF_DISPLAY" "ENTRY" "LIBS" ${ARGN})
  set(main_src ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp)
  if(P_GRAPHICS)
    set(kind "true")
  else()
    set(kind "false")
  endif()
  if(P_WINDOW_IF_DISPLAY)
    set(window_if_display "true")
  else()
    set(window_if_display "false")
  endif()
  configure_file(${SUITE_ROOT}/cmake/program_main.cpp.in ${main_src} @ONLY)
  add_executable(${name} ${main_src})
  target_link_libraries(${name} PRIVATE ${P_LIBS} pc_program)
  # What the window module calls back into (see platform/pc/window_module.h).
  target_link_options(${name} PRIVATE "LINKER:--dynamic-list=${PC_WINDOW_EXPORTS}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PC_WINDOW_EXPORTS})
  # The C++ run time inside the program: it starts faster and smaller. (The
  # window module brings its own; no exception passes between the two.) The
  # sanitizers want the shared one.
  if(NOT SUITE_SANITIZE AND NOT SUITE_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# suite_test(NAME SOURCES... LIBS ...): a GoogleTest executable registered with ctest.
function(suite_test name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    SUITE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}" SUITE_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# suite_script_test(NAME PROGRAM SCRIPT EXPECT_DIR [STATUS n]):
# runs PROGRAM headless with SCRIPT and compares every file in EXPECT_DIR with
# the snapshot of the same name; the exit status must be STATUS (default 3).
function(suite_script_test name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(S "" "PROGRAM;SCRIPT;EXPECT;STATUS" "" ${ARGN})
  if(NOT DEFINED S_STATUS)
    set(S_STATUS 3)
  endif()
  add_test(NAME ${name}
    COMMAND ${SUITE_ROOT}/tools/script-test.sh $<TARGET_FILE:${S_PROGRAM}>
            ${CMAKE_CURRENT_SOURCE_DIR}/${S_SCRIPT} ${CMAKE_CURRENT_SOURCE_DIR}/${S_EXPECT}
            ${S_STATUS} ${CMAKE_CURRENT_BINARY_DIR}/script-out/${name})
endfunction()

# suite_fuzz(NAME SOURCES... LIBS ... [CORPUS dir]): a fuzz target defining
# LLVMFuzzerTestOneInput. Under clang with SUITE_FUZZ it is a libFuzzer
# executable; in the test build it is a ctest that replays the corpus files
# (under the sanitizers), so every target at least builds and runs its seeds.
function(suite_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(SUITE_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(all_fuzzers ${name})
  elseif(SUITE_TESTS)
    add_executable(${name}_replay ${F_SOURCES} ${SUITE_ROOT}/tools/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/${F_CORPUS})
    # A brief libFuzzer run when ./test has built the clang fuzzers.
    if(SUITE_FUZZ_BIN AND EXISTS ${SUITE_FUZZ_BIN}/${name})
      add_test(NAME ${name}_fuzz COMMAND ${SUITE_ROOT}/tools/fuzz/run.sh ${SUITE_FUZZ_BIN}/${name}
               ${CMAKE_CURRENT_SOURCE_DIR}/${F_CORPUS} ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    endif()
  endif()
endfunction()

# suite_program_folder(NAME LIBS libs... [GRAPHICS]): the usual program
# folder. Every *.cpp here but main.cpp joins NAME_lib (linking LIBS);
# main.cpp holds the entry `int NAME_main()` in NAME_entry; the executable
# NAME is made from it; tests/*_test.cpp join NAME_tests.
function(suite_program_folder name)
  cmake_parse_arguments(P "GRAPHICS" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${name}_lib STATIC ${sources})
  target_include_directories(${name}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_lib PUBLIC ${P_LIBS})
  add_library(${name}_entry STATIC main.cpp)
  target_link_libraries(${name}_entry PUBLIC ${name}_lib)
  if(P_GRAPHICS)
    suite_program(${name} ENTRY ${name}_main LIBS ${name}_entry GRAPHICS)
  else()
    suite_program(${name} ENTRY ${name}_main LIBS ${name}_entry)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  if(tests)
    suite_test(${name}_tests SOURCES ${tests} LIBS ${name}_entry suite_testing)
  endif()
endfunction()

# suite_append_bundle(TARGET): appends the windowing layer's resource bundle
# to the program file after every link, where the program finds it from the
# back link in its last bytes; a new bundle links the program again. Install
# the program unstripped (stripping drops the bundle).
function(suite_append_bundle target)
  get_property(bundle GLOBAL PROPERTY GW_BUNDLE_FILE)
  if(NOT bundle)
    message(FATAL_ERROR "suite_append_bundle(${target}): the bundle is made in libraries/gw/, add it first")
  endif()
  add_dependencies(${target} gw_bundle_file)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${bundle})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND sh -c "cat \"$1\" >> \"$2\"" sh ${bundle} $<TARGET_FILE:${target}>
    COMMENT "Appending the resource bundle to ${target}"
    VERBATIM)
endfunction()
