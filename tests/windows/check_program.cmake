# SPDX-License-Identifier: MIT

# drinkcalc.exe as Windows sees it: a GUI program (no console), importing
# only Windows' own DLLs (Qt, libstdc++ and winpthread are inside), with the
# icon that Qt gives its windows, IDI_ICON1, in six images (16 and 32 pixels
# at 4, 8 and 32 bits), the application manifest MANIFEST, whose entries for
# Windows 10 and 11, per-monitor DPI awareness v2 and the common controls 6
# it must hold, and the version record VERSION, in Russian first and then in
# English. Windows loads it at a random place (ASLR, with 64-bit entropy)
# and runs no data (DEP), and each of the program's own libraries and its
# main object, OWN_CODE (separated by |), carries GCC's stack protector.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT headers MATCHES "\nSubsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
  message(FATAL_ERROR "drinkcalc.exe is not a Windows GUI program")
endif()
string(REGEX MATCH "\nDllCharacteristics[^\n]*(\n\t[^\n]*)*" characteristics "${headers}")
foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
  if(NOT characteristics MATCHES "\t${flag}(\n|$)")
    message(FATAL_ERROR "drinkcalc.exe lacks ${flag}:${characteristics}")
  endif()
endforeach()
string(REPLACE "|" ";" own_code "${OWN_CODE}")
foreach(code IN LISTS own_code)
  execute_process(COMMAND "${NM}" -A "${code}" OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  if(NOT symbols MATCHES "[ \t]U __stack_chk_fail\n")
    message(FATAL_ERROR "no function of ${code} has a stack protector")
  endif()
endforeach()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(dll MATCHES "^(qt6|lib|mingw)" OR NOT (dll MATCHES "^(api-ms-win-|ext-ms-win-)"
      OR dll MATCHES "^(advapi32|authz|comdlg32|d3d11|d3d12|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|comctl32|setupapi|winspool\\.drv|crypt32|bcrypt)\\.dll$"))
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

# The record's texts are UTF-16, each ended and padded with NULs, read here
# one a line: the Russian block comes first and names the
# program as the Start menu does; Translation lists Russian (0x419), then
# English (0x409), each in Unicode (1200, 0x4B0).
execute_process(COMMAND iconv -c -f UTF-16LE -t UTF-8 "${WORK}/version.res"
  COMMAND tr -s "\\000" "\\n" OUTPUT_VARIABLE texts COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${texts}" "041904B0" russian)
string(FIND "${texts}" "040904B0" english)
string(FIND "${texts}" "ProductName\nРасчет выпивки\n" russian_name)
if(russian EQUAL -1 OR NOT russian LESS english
    OR NOT russian_name GREATER russian OR NOT russian_name LESS english)
  message(FATAL_ERROR "the version record has no Russian block before the English one "
    "that names the program «Расчет выпивки»:\n${texts}")
endif()
file(READ "${WORK}/version.res" bytes HEX)
# "Translation" in UTF-16 and its end, maybe a padding word, then the pairs.
if(NOT bytes MATCHES "5400720061006e0073006c006100740069006f006e000000(0000)?1904b0040904b004")
  message(FATAL_ERROR "the version record's Translation is not 0x419 then 0x409, in Unicode")
endif()

execute_process(COMMAND wrestool --extract --raw --type=24 --name=1 "${PROGRAM}"
  OUTPUT_FILE "${WORK}/manifest.xml" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/manifest.xml" carried)
file(READ "${MANIFEST}" written)
if(NOT carried STREQUAL written)
  message(FATAL_ERROR "drinkcalc.exe carries no manifest, or another than ${MANIFEST}:\n${carried}")
endif()
foreach(entry
    "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"
    ">PerMonitorV2</dpiAwareness>"
    "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")
  string(FIND "${carried}" "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manifest lacks ${entry}")
  endif()
endforeach()
