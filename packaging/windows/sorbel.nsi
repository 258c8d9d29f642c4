; The installer of Sorbel電卓 for Windows, made by makensis from the files the
; zip holds (see make_packages.cmake, which passes the !defines below):
;   VERSION, VERSION4 (four numbers), FILES_NSH (macros over every file and
;   folder of the program folder), SIZE_KB, ICON, OUTFILE.
; Installed per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Sorbel. The program tells an installed copy from an
; unpacked one by the folder recorded under HKCU\Software\Sorbel (InstallDir),
; and then keeps its colours in %APPDATA%\sorbel.
; Neither the installer nor the uninstaller changes anything while Sorbel電卓
; runs from the folder, or a file of it is in use: Windows refuses to replace
; or delete such a file, and going on would leave a mix of old and new, or
; files nothing can remove. Interactively they ask for it to be closed (Retry,
; Cancel); silently (/S) they end with exit code 3 (EXIT_IN_USE).
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; A file that cannot be written ends the installation (exit code 2) rather
; than being skipped, which a silent run would do without a word.
AllowSkipFiles off

!define PRODUCT "Sorbel電卓"
!define PUBLISHER "Sorbel電卓 developers"
!define SETTINGS_KEY "Software\Sorbel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbel"
; The name of the mutex the program holds while it runs from a folder
; (toolkit/running_mark_windows.cpp): this prefix, then the folder's long
; path in lower case with "/" for "\".
!define RUNNING_MARK "Local\SorbelRunning:"
!define EXIT_IN_USE 3

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Sorbel"
InstallDirRegKey HKCU "${SETTINGS_KEY}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include "${FILES_NSH}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\sorbel.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; English is the language for a Windows of a language that is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString UnProgram ${LANG_ENGLISH} "${PRODUCT}"
LangString UnProgram ${LANG_JAPANESE} "${PRODUCT}"
LangString UnSettings ${LANG_ENGLISH} "Colour settings (color.ini)"
LangString UnSettings ${LANG_JAPANESE} "色の設定 (color.ini)"
LangString Running ${LANG_ENGLISH} "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose every ${PRODUCT} window, then choose Retry. Cancel ends the setup without changing anything."
LangString Running ${LANG_JAPANESE} "${PRODUCT} が $INSTDIR で実行中です。$\r$\n$\r$\n${PRODUCT} のウィンドウをすべて閉じてから「再試行」を押してください。「キャンセル」を押すと、何も変更せずにセットアップを終了します。"
LangString InUse ${LANG_ENGLISH} "These files of ${PRODUCT} in $INSTDIR are in use by another program:$\r$\n$R9$\r$\nClose that program, then choose Retry. Cancel ends the setup without changing anything."
LangString InUse ${LANG_JAPANESE} "$INSTDIR にある ${PRODUCT} の次のファイルを、別のプログラムが使っています:$\r$\n$R9$\r$\nそのプログラムを閉じてから「再試行」を押してください。「キャンセル」を押すと、何も変更せずにセットアップを終了します。"
LangString UnRunning ${LANG_ENGLISH} "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose every ${PRODUCT} window, then choose Retry. Cancel ends the uninstall without removing anything."
LangString UnRunning ${LANG_JAPANESE} "${PRODUCT} が $INSTDIR で実行中です。$\r$\n$\r$\n${PRODUCT} のウィンドウをすべて閉じてから「再試行」を押してください。「キャンセル」を押すと、何も削除せずにアンインストールを終了します。"
LangString UnInUse ${LANG_ENGLISH} "These files of ${PRODUCT} in $INSTDIR are in use by another program:$\r$\n$R9$\r$\nClose that program, then choose Retry. Cancel ends the uninstall without removing anything."
LangString UnInUse ${LANG_JAPANESE} "$INSTDIR にある ${PRODUCT} の次のファイルを、別のプログラムが使っています:$\r$\n$R9$\r$\nそのプログラムを閉じてから「再試行」を押してください。「キャンセル」を押すと、何も削除せずにアンインストールを終了します。"
LangString UnLeft ${LANG_ENGLISH} "Some files of ${PRODUCT} in $INSTDIR could not be removed. The uninstaller stays in Apps & features: close what uses them and run it again."
LangString UnLeft ${LANG_JAPANESE} "$INSTDIR にある ${PRODUCT} のファイルの一部を削除できませんでした。アンインストーラーは「アプリ」に残ります。それらを使っているものを閉じてから、もう一度実行してください。"

; What earlier versions installed and this one does not: removed by an
; upgrade, and by the uninstaller of this version.
!macro ObsoleteFiles MACRO
  !insertmacro ${MACRO} "styles\qmodernwindowsstyle.dll"
!macroend
!macro ObsoleteFolders MACRO
  !insertmacro ${MACRO} "styles"
!macroend

!macro DeleteFile FILE
  Delete "$INSTDIR\${FILE}"
!macroend
!macro RemoveFolder FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

; CheckFile FILE: adds FILE to the list in $R9 when it exists and cannot be
; opened for writing, as Windows refuses for a program or library in use
; ($R7 = 1 when that is sorbel.exe itself). Opening it changes nothing.
!macro CheckFile FILE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $R8 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      StrCpy $R9 "$R9    ${FILE}$\r$\n"
      !if "${FILE}" == "sorbel.exe"
        StrCpy $R7 1
      !endif
    ${Else}
      FileClose $R8
    ${EndIf}
  ${EndIf}
!macroend

; NotWhileRunning PREFIX TEXTS: returns only once no Sorbel電卓 runs from
; $INSTDIR and no file of the install is in use, asking with Retry and
; Cancel; Cancel, or either in a silent run, ends the run with EXIT_IN_USE
; before anything has changed. PREFIX and TEXTS are "" "" for the installer,
; "un." "Un" for the uninstaller.
!macro NotWhileRunning PREFIX TEXTS
Function ${PREFIX}NotWhileRunning
  Push $0
  Push $1
  Push $2
  Push $R7
  Push $R8
  Push $R9
  ${Do}
    ; The mutex every Sorbel電卓 running from this folder holds, named after
    ; the folder as the program names it.
    System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
    ${If} $2 = 0
    ${OrIf} $2 >= ${NSIS_MAX_STRLEN}
      StrCpy $1 "$INSTDIR"
    ${EndIf}
    System::Call 'user32::CharLowerW(w r1r1)'
    ${WordReplace} "$1" "\" "/" "+" $1
    ${If} "$1" != ""
      StrCpy $2 "$1" 1 -1
      ${If} "$2" == "/"
        StrCpy $1 "$1" -1
      ${EndIf}
    ${EndIf}
    StrCpy $R7 0
    StrCpy $R9 ""
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}$1") p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      StrCpy $R7 1
    ${Else}
      ; What else may hold a file: sorbel-keys.exe, an earlier version that
      ; held no mutex, another program.
      !insertmacro SorbelEachFile CheckFile
      !insertmacro ObsoleteFiles CheckFile
    ${EndIf}
    ${If} $R7 = 1
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${TEXTS}Running)" /SD IDCANCEL IDRETRY retry
    ${ElseIf} "$R9" != ""
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${TEXTS}InUse)" /SD IDCANCEL IDRETRY retry
    ${Else}
      ${Break}
    ${EndIf}
    SetErrorLevel ${EXIT_IN_USE}
    Quit
    retry:
  ${Loop}
  Pop $R9
  Pop $R8
  Pop $R7
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro NotWhileRunning "" ""
!insertmacro NotWhileRunning "un." "Un"

Section "-Program"
  SetShellVarContext current
  Call NotWhileRunning
  !insertmacro ObsoleteFiles DeleteFile
  !insertmacro ObsoleteFolders RemoveFolder
  !insertmacro SorbelInstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\sorbel.exe" "" "$INSTDIR\sorbel.exe" 0

  ; What the program reads to know it is the installed one.
  WriteRegStr HKCU "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  ; Apps & features.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sorbel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Everything the installer put in place; the folder itself only when nothing
; else was put there since. Should a file still refuse to go, the uninstaller,
; its entry and the Start menu entry stay, so that it can be run again.
Section "un.$(UnProgram)" UnProgramSection
  SectionIn RO
  SetShellVarContext current
  Call un.NotWhileRunning
  ClearErrors
  !insertmacro SorbelEachFile DeleteFile
  !insertmacro ObsoleteFiles DeleteFile
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(UnLeft)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  !insertmacro SorbelEachFolder RemoveFolder
  !insertmacro ObsoleteFolders RemoveFolder
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

; The user's colours stay unless asked for; a silent uninstall keeps them.
Section /o "un.$(UnSettings)" UnSettingsSection
  SetShellVarContext current
  Delete "$APPDATA\sorbel\color.ini"
  Delete "$APPDATA\sorbel\color.ini.lock"
  RMDir "$APPDATA\sorbel"
SectionEnd
