# Runs the art program into OUT and compares each picture with ASSETS.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${ART}" "${OUT}" RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "the art program failed: ${drawn}")
endif()
foreach(name tiles.bmp title.bmp panel.jpg icon.bmp icon-maskable.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${ASSETS}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from what the art program draws; run the `art` target")
  endif()
endforeach()
