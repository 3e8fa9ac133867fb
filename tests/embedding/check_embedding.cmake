# SPDX-License-Identifier: MIT

# Configures the project of this folder, which embeds drinkcalc, in TREE with
# the generator and compiler of the tree under test, and checks what it gets.
#   -DDRINKCALC_BUILD_TESTS=OFF, drinkcalc's default there, and its other
#     options as they come: it builds its C++17 program on drinkcalc::rules,
#     the program runs, and ctest lists the project's own test alone.
#   -DDRINKCALC_BUILD_TESTS=ON: configured only, with the fuzzers and the
#     benchmarks as the tree under test has them, and the system tests;
#     drinkcalc's helpers stand beside the project's namesakes, and its tests
#     come without those of the packages, which only a top-level tree makes.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../expect.cmake)

# The names of the tests that ctest lists in the tree.
function(listed_tests out)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --show-only=json-v1
    WORKING_DIRECTORY "${TREE}" OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
  string(JSON count LENGTH "${json}" tests)
  set(names "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" tests ${i} name)
      list(APPEND names "${name}")
    endforeach()
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The fuzzers' instrumentation is for drinkcalc's own trees: the project's
# program would need its run-time library too.
set(options "-DDRINKCALC_BUILD_TESTS=${TESTS}")
if(TESTS)
  list(APPEND options "-DDRINKCALC_FUZZ=${FUZZ}" "-DDRINKCALC_BENCH=${BENCH}"
    -DDRINKCALC_SYSTEM_TESTS=ON)
endif()
file(REMOVE_RECURSE "${TREE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${TREE}"
    -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DDRINKCALC_SOURCE_DIR=${SOURCE_DIR}" -DBUILD_TESTING=ON ${options}
  COMMAND_ERROR_IS_FATAL ANY)
listed_tests(tests)

if(NOT TESTS)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${TREE}" --target litres
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${TREE}/litres" COMMAND_ERROR_IS_FATAL ANY)
  expect("the tests of a project that embeds drinkcalc" "${tests}" "embedder_litres")
  return()
endif()

foreach(test embedder_litres versions_agree install_tree_is_complete desktop_entry_validates)
  if(NOT test IN_LIST tests)
    message(FATAL_ERROR "with DRINKCALC_BUILD_TESTS, ${test} is not listed: ${tests}")
  endif()
endforeach()
foreach(test deb_package release_package_is_reproducible_and_lintian_clean
    source_release_builds_as_a_debian_package)
  if(test IN_LIST tests)
    message(FATAL_ERROR "${test} is listed, but an embedded drinkcalc makes no package")
  endif()
endforeach()
