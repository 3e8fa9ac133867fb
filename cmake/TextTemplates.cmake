# SPDX-License-Identifier: MIT

# drinkcalc_configure_text(TEMPLATE OUTPUT [NEWLINE_STYLE STYLE]): configures
# a text template @ONLY, as configure_file does, leaving out its first line,
# its licence line: the changelog, the Debian copyright file and the texts
# beside drinkcalc.exe have no comments to hold it.
function(drinkcalc_configure_text template output)
  get_filename_component(template ${template} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  file(READ ${template} text)
  string(REGEX REPLACE "^[^\n]*SPDX-License-Identifier[^\n]*\n" "" text "${text}")
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY ${ARGN})
endfunction()
