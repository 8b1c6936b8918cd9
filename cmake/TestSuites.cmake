# solemill_add_test_suites(TARGET [THREADED_ONLY] [ENVIRONMENT VAR=VALUE...])
#
# Registers a gtest program with ctest as one test per suite: one process runs all of a suite's
# tests (starting a sanitizer build's process per test cost more than most tests), and a ctest
# name is the suite's name, so `ctest -R Name` still picks suites out. The suites are listed
# from the built program (cmake/WriteTestSuites.cmake, after each link).
#
# Tests named "*Threaded*" run work on threads of their own: they get the label "threads" and,
# in a suite that also holds other tests, a ctest entry of their own ("Suite.Threaded").
# THREADED_ONLY registers just those (the ThreadSanitizer build).
function(solemill_add_test_suites target)
  cmake_parse_arguments(arg "THREADED_ONLY" "" "ENVIRONMENT" ${ARGN})
  set(mode all)
  if(arg_THREADED_ONLY)
    set(mode threaded)
  endif()
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D "EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "OUTPUT=${suites_file}"
      -D "MODE=${mode}"
      -D "WORKING_DIRECTORY=${CMAKE_SOURCE_DIR}"
      -D "ENVIRONMENT=${arg_ENVIRONMENT}"
      -P ${CMAKE_SOURCE_DIR}/cmake/WriteTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # Until the program is built, ctest shows one failing test that says so.
  file(WRITE ${include_file}
    "if(EXISTS [==[${suites_file}]==])\n"
    "  include([==[${suites_file}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
