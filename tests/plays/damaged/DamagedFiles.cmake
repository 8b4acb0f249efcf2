# Starts the game from copies of the packed content in which one file is cut short or missing. The
# start must end, with a failure that names the file on standard error; every fault found is
# reported at the end.
#
#     cmake -DDRIVE=build/bin/quilmar-drive -DPACKAGE=build/share/quilmar -DWORK=DIR
#           -DSCRIPT=tests/plays/boot.play -P DamagedFiles.cmake
# The data archive, read as the language starts; the loading screen's pack; a pack of the boot's
# loader; the title's pack; the layouts of the view and the pad; a sound.
# With -DALL=ON, every packed file, of which those that the script's play does not read are only
# listed; -DFILES="a;b" names others.
set(files xls.dat load.dat common.dat title.dat system.dat sound/se_gain.ogg)
if(FILES)
  set(files ${FILES})
endif()
if(ALL)
  get_filename_component(PACKAGE ${PACKAGE} ABSOLUTE)
  file(GLOB_RECURSE files RELATIVE ${PACKAGE}/Data ${PACKAGE}/Data/*)
  if(NOT files)
    message(FATAL_ERROR "no packed files in ${PACKAGE}/Data")
  endif()
endif()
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
    if(status EQUAL 0 AND ALL)
      # Read later than the script plays, or not at all in this configuration.
      message(STATUS "${file} ${damage}: not read by ${SCRIPT}")
    elseif(status EQUAL 0)
      list(APPEND faults "the game started with ${file} ${damage}")
    elseif(NOT err MATCHES "The packaged file (Data/)?${file} (cannot be read|is missing|is damaged)|FileNotFoundException: ${file}")
      list(APPEND faults "with ${file} ${damage}, the failure does not name it (${status}):\n${err}")
    endif()
    message(STATUS "${file} ${damage}: ${status}")
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
