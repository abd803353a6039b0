# The test program, the test scripts and the benchmarks.

include(GoogleTest)

add_program(bench SOURCES tools/bench/*.cpp USES harness PkgConfig::sdl benchmark::benchmark_main)
add_dependencies(bench tessaryn)

add_program(tests SOURCES tests/*.cpp USES harness baking PkgConfig::sdl audio_baking GTest::gmock GTest::gtest_main)
if(TARGET tests)
  target_include_directories(tests_code PRIVATE tests tools)
  target_compile_definitions(tests_code PRIVATE TESSARYN_BAKED_SOUNDS="${TESSARYN_BAKED_DIR}/sounds")
  target_precompile_headers(tests_code PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()

file(GLOB_RECURSE test_scripts CONFIGURE_DEPENDS tests/*_test.sh)
foreach(script IN LISTS test_scripts)
  cmake_path(GET script STEM name)
  add_test(NAME ${name} COMMAND bash "${script}" "${PROJECT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endforeach()
# It has only the logo's two and a half seconds to press a key in.
set_tests_properties(window_test PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
