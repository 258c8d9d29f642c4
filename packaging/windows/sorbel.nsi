; The installer of Sorbel電卓 for Windows, made by makensis from the files the
; zip holds (see make_packages.cmake, which passes the !defines below):
;   VERSION, VERSION4 (four numbers), FILES_NSH (the File and Delete lines
;   of every file of the program folder), SIZE_KB, ICON, OUTFILE.
; Installed per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Sorbel. The program tells an installed copy from an
; unpacked one by the folder recorded under HKCU\Software\Sorbel (InstallDir),
; and then keeps its colours in %APPDATA%\sorbel.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Sorbel電卓"
!define PUBLISHER "Sorbel電卓 developers"
!define SETTINGS_KEY "Software\Sorbel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbel"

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

Section "-Program"
  SetShellVarContext current
  !define INSTALLING
  !include "${FILES_NSH}"
  !undef INSTALLING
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
; else was put there since.
Section "un.$(UnProgram)" UnProgramSection
  SectionIn RO
  SetShellVarContext current
  !include "${FILES_NSH}"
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
