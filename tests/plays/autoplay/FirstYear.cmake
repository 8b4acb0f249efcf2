# Plays the first year of a new game with `autoplay` and checks what the player reached: no
# logged error, a first win within three months, and money that never went below zero.
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DSCRIPT=... -DSEED=1 -P FirstYear.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../Drive.cmake)
drive("the year's play" out --seed ${SEED} ${SCRIPT})
string(REGEX MATCH "{\"autoplay\":[^\n]*" line "${out}")
if(NOT line)
  message(FATAL_ERROR "no autoplay line in:\n${out}")
endif()
message(STATUS "${line}")
string(JSON wins GET "${line}" autoplay wins)
string(JSON first GET "${line}" autoplay firstWinMonth)
string(JSON lowest GET "${line}" autoplay lowestMoney)
string(JSON year GET "${line}" autoplay date year)
string(JSON month GET "${line}" autoplay date month)
# The game starts in month 3 of year 0, and the year ends in month 3 of year 1.
if(NOT year EQUAL 1 OR NOT month EQUAL 3)
  message(FATAL_ERROR "the year ended at year ${year} month ${month}")
endif()
if(wins LESS 1)
  message(FATAL_ERROR "no win in the whole year")
endif()
# The first win comes within the first three months (months 3 to 5 of year 0; docs/balance.md).
if(first LESS 0 OR first GREATER 5)
  message(FATAL_ERROR "the first win came late, in month ${first}")
endif()
if(lowest LESS 0)
  message(FATAL_ERROR "the money fell to ${lowest}")
endif()
