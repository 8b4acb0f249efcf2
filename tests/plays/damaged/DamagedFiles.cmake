# Starts the game from copies of the packed content in which one file is cut short or missing. The
# start must end, with a failure that names the file on standard error.
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DPACKAGE=build/share/quilmar -DWORK=DIR
#           -DSCRIPT=tests/plays/boot.play -P DamagedFiles.cmake
# The data archive, read as the language starts; the loading screen's pack; a pack of the boot's
# loader; the title's pack.
set(files xls.dat load.dat common.dat title.dat)
foreach(file ${files})
  foreach(damage cut missing)
    file(REMOVE_RECURSE ${WORK})
    file(COPY ${PACKAGE}/ DESTINATION ${WORK}/package)
    set(target ${WORK}/package/Data/${file})
    file(REMOVE ${target})
    if(damage STREQUAL cut)
      # Only the first 3,000 bytes are left.
      execute_process(COMMAND head -c 3000 ${PACKAGE}/Data/${file} OUTPUT_FILE ${target})
    endif()
    execute_process(COMMAND ${DRIVE} --package-dir ${WORK}/package --data-dir ${WORK}/data
                            ${SCRIPT}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(status EQUAL 0)
      message(FATAL_ERROR "the game started with ${file} ${damage}")
    endif()
    if(NOT err MATCHES "The packaged file ${file} cannot be read|FileNotFoundException: ${file}")
      message(FATAL_ERROR "with ${file} ${damage}, the failure does not name it (${status}):\n${err}")
    endif()
    message(STATUS "${file} ${damage}: ${status}")
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
