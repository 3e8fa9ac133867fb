# SPDX-License-Identifier: MIT

# drinkcalc_import_qt_plugins(TARGET PLUGIN...): links the named plugins of a
# static Qt into the program TARGET, and fails the build on any this Qt does
# not have: a plugin renamed from one Qt to the next would otherwise leave
# the program without its platform or its style, which shows only once it
# runs. A shared Qt loads its plugins at run time, and nothing is linked.
function(drinkcalc_import_qt_plugins target)
  get_target_property(core Qt6::Core TYPE)
  if(NOT core STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  foreach(plugin IN LISTS ARGN)
    if(NOT TARGET ${plugin})
      message(FATAL_ERROR "${target} needs the Qt plugin ${plugin}, which this Qt does not have")
    endif()
  endforeach()
  qt_import_plugins(${target} INCLUDE ${ARGN})
endfunction()
