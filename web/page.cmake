# SPDX-License-Identifier: MIT

# Writes the page, OUTPUT, from TEMPLATE: the project's DESCRIPTION, and the
# note for a browser that runs no script, which the texts' TOOL writes, run
# by RUN (node).
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${RUN} ${TOOL}
  OUTPUT_VARIABLE DRINKCALC_SCRIPT_NEEDED
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(PROJECT_DESCRIPTION "${DESCRIPTION}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
