# What the checks of the plays share: running the driver, and the states of a game that a script
# prints. Included by the checks that run under `cmake -P` with DRIVE set to the driver.

# Runs the driver with the given arguments, in the data folder WORK where there is one, so that
# the pictures it takes land there; `out` gets what it printed. A run that fails ends the check,
# saying `what` failed with the driver's output.
function(drive what out)
  set(where "")
  if(WORK)
    set(where WORKING_DIRECTORY ${WORK})
  endif()
  execute_process(COMMAND ${DRIVE} ${ARGN} ${where} RESULT_VARIABLE status OUTPUT_VARIABLE stdout
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${stdout}\n${err}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

# Plays `script` of the folder DIR on the data folder WORK, with any further arguments of the
# driver before it; `states` gets its state lines, without the frame and clock.
function(play_states script states)
  drive(${script} out --data-dir ${WORK} ${ARGN} ${DIR}/${script})
  string(REGEX MATCHALL "\"date\":{[^}]*},\"money\":[0-9-]+" lines "${out}")
  if(NOT lines)
    message(FATAL_ERROR "${script} printed no state of a game:\n${out}")
  endif()
  set(${states} "${lines}" PARENT_SCOPE)
endfunction()
