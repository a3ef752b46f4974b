# The counting operator new shared by the benchmarks and the allocation
# test. It replaces new and delete for the whole program it is linked into,
# which takes AddressSanitizer's own checks of them away there; so only
# programs that count link it.
if(NOT TARGET stakora_alloc_counter)
  add_library(stakora_alloc_counter OBJECT ${CMAKE_CURRENT_LIST_DIR}/AllocCounter.cpp)
  target_include_directories(stakora_alloc_counter PUBLIC ${CMAKE_CURRENT_LIST_DIR})
endif()
