; The per-user installer of the Windows program: no elevation, installs into
; %LOCALAPPDATA%\Programs\mok, a Start menu entry with the program's icon, and an
; uninstaller in the system's list of programs. The user's settings live in %APPDATA%\mok
; and are never touched by either.
; makensis is given VERSION, PROGRAM (mok.exe), README (the code page 932 read-me), ICON
; and OUTFILE with -D.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\mok"

Name "Mok ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\mok"
BrandingText "Mok ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TITLE "Mok ${VERSION} のセットアップ"
!define MUI_WELCOMEPAGE_TEXT "Mok は、メールのルールを一つのフォームで作り、メールソフトの定義ファイルに書き込むツールです。$\r$\n$\r$\nMok をこのユーザーのためにインストールします。管理者の権限は要りません。$\r$\n$\r$\nインストール先: $INSTDIR$\r$\n設定とヘッダの一覧: $APPDATA\mok$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN "$INSTDIR\mok.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Mok を削除します。設定とヘッダの一覧 ($APPDATA\mok) は残ります。"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=mok.exe" "${PROGRAM}"
  File "/oname=readme.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Mok.lnk" "$INSTDIR\mok.exe" "" "$INSTDIR\mok.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Mok ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mok.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Mok.lnk"
  Delete "$INSTDIR\mok.exe"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
