# SPDX-License-Identifier: MIT

# drinkcalc_glob(VARIABLE FOLDER PATTERN [OPTION...]): the paths in FOLDER
# that PATTERN matches, as file(GLOB ... OPTION... FOLDER/PATTERN) gives them,
# but with FOLDER taken letter for letter: file(GLOB) would read a [, ], * or
# ? in a folder's name (a clone in "it's [a] copy") as a pattern of its own.
function(drinkcalc_glob variable folder pattern)
  string(REGEX REPLACE "([][*?])" "[\\1]" literal "${folder}")
  file(GLOB matches ${ARGN} "${literal}/${pattern}")
  set(${variable} "${matches}" PARENT_SCOPE)
endfunction()
