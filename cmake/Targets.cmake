# Targets take every source file below their folder, so a new file needs no line here.

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# Only standard headers are precompiled: they are most of the parsing, and they never change.
set(QUILMAR_PRECOMPILED
  <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional>
  <span> <string> <string_view> <unordered_map> <variant> <vector>)

function(quilmar_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Under the sanitizers the checks make the game's code about a gigabyte, which every test program
# linked statically would carry a copy of; shared libraries keep one copy on disk.
if(QUILMAR_SANITIZERS)
  set(QUILMAR_LIBRARY_KIND SHARED)
else()
  set(QUILMAR_LIBRARY_KIND STATIC)
endif()

# A file called main.cpp belongs to a program, and is left out.
function(quilmar_library name)
  quilmar_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} ${QUILMAR_LIBRARY_KIND} ${sources})
  target_precompile_headers(${name} PRIVATE ${QUILMAR_PRECOMPILED})
endfunction()
