# Quitting from the town keeps the game: a new game is played and quit from the desktop's back
# key, and continued in a second run from the same data folder at the date and money it was left
# with; then it is played on, quit from the system menu, and continued once more.
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DDIR=tests/plays/quit -DWORK=... -P QuitKeepsTheGame.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../Drive.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

play_states(quit-from-town.play left)
list(GET left -1 quit)
play_states(quit-by-menu.play played)
list(GET played 0 resumed)
list(GET played -1 quit2)
if(NOT resumed STREQUAL quit)
  message(FATAL_ERROR "quit at ${quit}, continued at ${resumed}")
endif()
if(quit2 STREQUAL quit)
  message(FATAL_ERROR "the second play did not move on from ${quit}")
endif()
play_states(continue.play again)
if(NOT again STREQUAL quit2)
  message(FATAL_ERROR "quit from the menu at ${quit2}, continued at ${again}")
endif()
message(STATUS "quit at ${quit}, then at ${quit2}")
