# The title's slot menu in a wide window answers clicks where it is drawn: a game saved and quit
# in the upright window is continued in a wide one by a click on the menu's "Continue".
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DDIR=tests/plays/wide -DWORK=... -P WideTitleMenu.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../Drive.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

play_states(save-and-quit.play saved --size 480x600)
play_states(title-menu.play continued --size 800x480)
if(NOT continued STREQUAL saved)
  message(FATAL_ERROR "saved at ${saved}, continued at ${continued}")
endif()
message(STATUS "saved and continued at ${saved}")
