# The invariant checker, the harness that feeds a board events, and fuzzer
# input read as a game. None of them uses GoogleTest, so the fuzz target
# links them too.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Support.cmake)
if(NOT TARGET stakora_reliability)
  add_library(stakora_reliability STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BoardInvariants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ByteInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameHarness.cpp
  )
  target_include_directories(stakora_reliability PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(stakora_reliability PUBLIC stakora_test_support)
endif()
