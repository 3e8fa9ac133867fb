; SPDX-License-Identifier: MIT
; What the installer adds to CMake's NSIS script (cmake/WindowsPackage.cmake
; puts it where CMake's script would start the program from its last page).

; The installer runs with an administrator's rights, which the program needs
; not and should not have: «Запустить» on the last page has the shell that
; the user logged in to start it, with that user's own rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgramAsTheUser
Function StartProgramAsTheUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\drinkcalc.exe"'
FunctionEnd

; A folder inside Program Files can be changed by administrators alone.
; Anywhere else, C:\drinkcalc say, it would take the rights of the folder
; it is in, often «anybody may change it», and anybody could put a DLL of a
; name that drinkcalc.exe imports beside it, which Windows would load first.
; The ZIP is there for a copy that runs from any folder.
!define MUI_DIRECTORYPAGE_TEXT_TOP "«Расчет выпивки» устанавливается в папку внутри $PROGRAMFILES64, изменять которую могут только администраторы. Чтобы запускать программу из другой папки, возьмите ее ZIP-архив."

; Pushes yes when $INSTDIR is a folder inside Program Files, no otherwise.
; The folder is read as Windows reads it, with any ".." taken out; NSIS's
; own GetFullPathName gives nothing for a folder not yet made.
Function InstallFolderIsInProgramFiles
  Push $0
  Push $1
  Push $2
  System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
  IntCmp $1 0 outside
  IntCmp $1 ${NSIS_MAX_STRLEN} outside 0 outside
  StrLen $1 "$PROGRAMFILES64\"
  StrCpy $2 $0 $1
  StrCmp $2 "$PROGRAMFILES64\" 0 outside
  StrLen $2 $0
  IntCmp $2 $1 outside outside
  StrCpy $0 yes
  Goto done
outside:
  StrCpy $0 no
done:
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; The folder page lets no other folder through.
Function .onVerifyInstDir
  Call InstallFolderIsInProgramFiles
  Pop $0
  StrCmp $0 yes +2
  Abort
FunctionEnd

; Nor does /D, which sets the folder without the page, silently (/S) too.
!macro DRINKCALC_REFUSE_FOLDER_OUTSIDE_PROGRAM_FILES
  Call InstallFolderIsInProgramFiles
  Pop $0
  StrCmp $0 yes +3
  MessageBox MB_OK|MB_ICONSTOP "«Расчет выпивки» устанавливается только в папку внутри $PROGRAMFILES64, а не в $INSTDIR." /SD IDOK
  Abort
!macroend
