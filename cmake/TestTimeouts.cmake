# Every test gets a time limit, so a test that hangs fails instead of holding
# up the whole run: STAKORA_TEST_TIMEOUT seconds unless the test sets its own
# TIMEOUT, which, set later, wins.
set(STAKORA_TEST_TIMEOUT 120 CACHE STRING "Seconds a test may run unless it sets a TIMEOUT of its own")

# The arguments pass on through ARGV, which splits a quoted argument at its
# semicolons: a test's shell script separates its commands with new lines.
function(add_test)
  _add_test(${ARGV})
  if(ARGV0 STREQUAL "NAME")
    set_tests_properties(${ARGV1} PROPERTIES TIMEOUT ${STAKORA_TEST_TIMEOUT})
  endif()
endfunction()

# The discovered tests take the limit first among their properties, so a
# TIMEOUT given with PROPERTIES overrides it. Test programs built for Windows
# run through Wine; they are asked for their tests when ctest runs, not while
# building, and Wine may take some seconds to start one on a busy machine.
function(gtest_discover_tests target)
  set(args ${ARGN})
  list(FIND args PROPERTIES at)
  if(at EQUAL -1)
    list(APPEND args PROPERTIES TIMEOUT ${STAKORA_TEST_TIMEOUT})
  else()
    math(EXPR at "${at} + 1")
    list(INSERT args ${at} TIMEOUT ${STAKORA_TEST_TIMEOUT})
  endif()
  if(CMAKE_CROSSCOMPILING)
    list(APPEND args DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  endif()
  _gtest_discover_tests(${target} ${args})
endfunction()
