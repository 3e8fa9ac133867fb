# SPDX-License-Identifier: MIT

# drinkcalc.exe as Windows sees it: a GUI program (no console), importing
# only Windows' own DLLs (Qt, libstdc++ and winpthread are inside), with the
# icon that Qt gives its windows, IDI_ICON1, in six images (16 and 32 pixels
# at 4, 8 and 32 bits), and the version record VERSION.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT headers MATCHES "\nSubsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
  message(FATAL_ERROR "drinkcalc.exe is not a Windows GUI program")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(dll MATCHES "^(qt6|lib|mingw)" OR NOT (dll MATCHES "^(api-ms-win-|ext-ms-win-)"
      OR dll MATCHES "^(advapi32|authz|comdlg32|d3d11|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|comctl32|setupapi|winspool\\.drv|crypt32|bcrypt)\\.dll$"))
    message(FATAL_ERROR "drinkcalc.exe needs ${dll}, which is no DLL of Windows'")
  endif()
endforeach()
list(LENGTH imports count)
message(STATUS "drinkcalc.exe imports ${count} DLLs, all Windows' own")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND wrestool --extract --type=group_icon --name=IDI_ICON1 "${PROGRAM}"
  OUTPUT_FILE "${WORK}/icon.ico" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND icotool --list "${WORK}/icon.ico" OUTPUT_VARIABLE images
  COMMAND_ERROR_IS_FATAL ANY)
foreach(size 16 32)
  foreach(depth 4 8 32)
    if(NOT images MATCHES "--width=${size} --height=${size} --bit-depth=${depth}")
      message(FATAL_ERROR "IDI_ICON1 lacks ${size} x ${size} at ${depth} bits:\n${images}")
    endif()
  endforeach()
endforeach()

execute_process(COMMAND wrestool --extract --raw --type=version "${PROGRAM}"
  OUTPUT_FILE "${WORK}/version.res" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND strings --encoding=l "${WORK}/version.res" OUTPUT_VARIABLE record)
foreach(key FileVersion ProductVersion)
  if(NOT record MATCHES "${key}\n${VERSION}\n")
    message(FATAL_ERROR "the version record's ${key} is not ${VERSION}:\n${record}")
  endif()
endforeach()
