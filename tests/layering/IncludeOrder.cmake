# Checks that every include of the sources runs with the order of the code: platform, then
# framework, then game; and inside game, that the rules of the town (data, state, town, characters,
# match) do not reach up to the screens that show them (screens, subscreens, services).
#
# Some rules still include a screen's header. Those includes are listed, one "FILE INCLUDED" a line,
# in KnownUpwardIncludes.txt: they may stay until they are moved, but no new one may join them, and
# a listed one that is gone must leave the list too.
#
#   cmake -DSOURCE=<the project's root> -P tests/layering/IncludeOrder.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE)
  message(FATAL_ERROR "IncludeOrder.cmake needs -DSOURCE=<the project's root>")
endif()

set(failures "")
set(upward "")

# The folders of a layer may not include the given folders.
function(check_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;FORBIDDEN;COLLECT")
  set(files "")
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp
         ${SOURCE}/${folder}/*.def)
    list(APPEND files ${found})
  endforeach()
  foreach(file ${files})
    file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
      foreach(forbidden ${arg_FORBIDDEN})
        if(included MATCHES "^${forbidden}/")
          if(arg_COLLECT)
            list(APPEND upward "${file} ${included}")
          else()
            list(APPEND failures "${file} includes ${included}: ${layer} comes before ${forbidden}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
  set(upward "${upward}" PARENT_SCOPE)
endfunction()

check_layer(platform FOLDERS platform FORBIDDEN framework game tools)
check_layer(framework FOLDERS framework FORBIDDEN game tools)
check_layer("the rules of the game"
            FOLDERS game/data game/state game/town game/characters game/match
            FORBIDDEN game/screens game/subscreens game/services COLLECT ON)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/KnownUpwardIncludes.txt known REGEX "^[^#]")
foreach(pair ${upward})
  if(NOT pair IN_LIST known)
    string(REPLACE " " " includes " text "${pair}")
    list(APPEND failures "${text}: the rules of the game come before the screens, which they reach through the hub")
  endif()
endforeach()
foreach(pair ${known})
  if(NOT pair IN_LIST upward)
    list(APPEND failures "${pair}: gone from the code, so it leaves KnownUpwardIncludes.txt too")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes against the order of the code:\n${text}")
endif()
