; The installer of Kesh for 64-bit Windows. Built by makensis with
;   /DVERSION=<version> /DSTAGE=<folder of the files> /DOUTFILE=<installer> /DICON=<kesh.ico>
; It installs Kesh into Program Files for every user, adds a Start menu entry, lets the saved
; games' file types open in Kesh and enters Kesh in Apps & Features. The uninstaller removes all
; of that again and nothing else: each user's settings and saved games stay.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Kesh"
!define PUBLISHER "The Kesh developers"
!define PROGID "Kesh.SavedGame"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kesh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kesh.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "LegalCopyright" "Free software under the GNU GPL, version 3 or later"

; The saved games' extensions: standard and expansion games and campaigns.
!macro ForEachExtension MACRO
  !insertmacro ${MACRO} ".GM1"
  !insertmacro ${MACRO} ".GM2"
  !insertmacro ${MACRO} ".GM3"
  !insertmacro ${MACRO} ".GM4"
  !insertmacro ${MACRO} ".GM5"
  !insertmacro ${MACRO} ".GM6"
  !insertmacro ${MACRO} ".GMC"
  !insertmacro ${MACRO} ".GX1"
  !insertmacro ${MACRO} ".GX2"
  !insertmacro ${MACRO} ".GX3"
  !insertmacro ${MACRO} ".GX4"
  !insertmacro ${MACRO} ".GX5"
  !insertmacro ${MACRO} ".GX6"
  !insertmacro ${MACRO} ".GXC"
!macroend

; An extension opens in Kesh, and Kesh is offered in its "Open with" list. The program it opened
; in before is kept beside, for the uninstaller to give it back.
!macro Associate EXT
  ReadRegStr $0 HKLM "Software\Classes\${EXT}" ""
  ${If} $0 != ""
  ${AndIf} $0 != "${PROGID}"
    WriteRegStr HKLM "Software\Classes\${EXT}" "${PROGID}.Before" "$0"
  ${EndIf}
  WriteRegStr HKLM "Software\Classes\${EXT}" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
!macroend

; Only what is Kesh's goes: an extension that another program has taken since keeps it, and one
; that another program had before gets it back.
!macro Dissociate EXT
  ReadRegStr $0 HKLM "Software\Classes\${EXT}" ""
  ReadRegStr $1 HKLM "Software\Classes\${EXT}" "${PROGID}.Before"
  ${If} $0 == "${PROGID}"
    ${If} $1 != ""
      WriteRegStr HKLM "Software\Classes\${EXT}" "" "$1"
    ${Else}
      DeleteRegValue HKLM "Software\Classes\${EXT}" ""
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\${EXT}" "${PROGID}.Before"
  DeleteRegValue HKLM "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}"
!macroend

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Kesh"
  SetOutPath "$INSTDIR"
  File "${STAGE}\kesh.exe"
  File "${STAGE}\kesh-cli.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Kesh.lnk" "$INSTDIR\kesh.exe"

  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Heroes of Might and Magic II saved game"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\kesh.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\kesh.exe" "%1"'
  !insertmacro ForEachExtension Associate
  ; Explorer shows the new icons without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kesh.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\kesh.exe"
  Delete "$INSTDIR\kesh-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kesh.lnk"

  !insertmacro ForEachExtension Dissociate
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
