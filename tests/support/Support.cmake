# What the tests, the benchmarks and the fuzz target share: the main window
# made and published in the program's globals for a scope.
if(NOT TARGET stakora_test_support)
  add_library(stakora_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/ScopedMainWindow.cpp)
  target_include_directories(stakora_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(stakora_test_support PUBLIC stakora_game)
endif()
