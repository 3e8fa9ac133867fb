# SPDX-License-Identifier: MIT

# Runs the built program with no display and no platform chosen: --version
# and --help print and succeed, an unknown option ends with one line and code
# 2, and a plain start ends with one line and code 1 instead of aborting. The
# options that --help lists are the Russian manual page's. With LAUNCHER (wine
# for drinkcalc.exe), where there is always a desktop, all but the plain
# start.
function(run out_code out_output out_error)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM ${LAUNCHER} "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
  set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

run(code output error --version)
expect("--version exit code" "${code}" 0)
expect("--version output" "${output}" "drinkcalc 1.0.0.0\n")

run(code output error --help)
expect("--help exit code" "${code}" 0)
file(READ "${RUSSIAN_MANUAL}" manual)
string(REGEX MATCHALL "\n  -[a-z], --[a-z]+ +[^\n]+" options "${output}")
list(LENGTH options count)
if(count LESS 2)
  message(FATAL_ERROR "--help lists no options:\n${output}")
endif()
foreach(option IN LISTS options)
  string(REGEX REPLACE "^\n  -[a-z], --[a-z]+ +" "" description "${option}")
  string(FIND "${manual}" "\n${description}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the Russian manual page lacks '${description}'")
  endif()
endforeach()

run(code output error --no-such-option)
expect("unknown option exit code" "${code}" 2)
if(NOT error MATCHES "^drinkcalc: [^\n]*«--no-such-option»[^\n]*--help\n$")
  message(FATAL_ERROR "unknown option message: '${error}'")
endif()

if(LAUNCHER)
  return()
endif()
run(code output error)
expect("exit code without a display" "${code}" 1)
if(NOT error MATCHES "^drinkcalc: [^\n]*DISPLAY[^\n]*\n$")
  message(FATAL_ERROR "message without a display: '${error}'")
endif()
