# The title's slot menu in a wide window answers clicks where it is drawn: a game saved and quit
# in the upright window is continued in a wide one by a click on the menu's "Continue".
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DDIR=tests/plays/wide -DWORK=... -P WideTitleMenu.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(play script size states)
  execute_process(COMMAND ${DRIVE} --data-dir ${WORK} --size ${size} ${DIR}/${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} failed (${status}):\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "\"date\":{[^}]*},\"money\":[0-9-]+" lines "${out}")
  if(NOT lines)
    message(FATAL_ERROR "${script} printed no state of a game:\n${out}")
  endif()
  set(${states} "${lines}" PARENT_SCOPE)
endfunction()

play(save-and-quit.play 480x600 saved)
play(title-menu.play 800x480 continued)
if(NOT continued STREQUAL saved)
  message(FATAL_ERROR "saved at ${saved}, continued at ${continued}")
endif()
message(STATUS "saved and continued at ${saved}")
