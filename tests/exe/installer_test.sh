#!/usr/bin/env bash
# The installer under Wine, as a user's silent install and uninstall: the program lands in
# %LOCALAPPDATA%\Programs\mok with its Start menu entry and its entry in the list of
# programs; started from there it keeps its settings in %APPDATA%\mok and shows its main
# form; the uninstaller takes the program, the entry and the list's entry away and leaves
# the settings.
# Arguments: the installer, the program it should install, the Wine prefix. Needs a display
# and xdotool.
set -euo pipefail
setup=$1
program=$2
# winemenubuilder would put the Start menu entry into the real home's desktop menus.
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
command -v xdotool >/dev/null || { echo "installer_test: xdotool is missing"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "installer_test: no display"; exit 1; }

fail() { echo "installer_test: $*" >&2; exit 1; }
host() {  # host VARIABLE: the host path of a folder the Windows environment names
  winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}
local_data=$(host LOCALAPPDATA)
roaming=$(host APPDATA)
folder=$local_data/Programs/mok
settings=$roaming/mok
entry=$roaming/'Microsoft/Windows/Start Menu/Programs/Mok.lnk'
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\mok'
name=mok-installer-test-$$
kori=$WINEPREFIX/drive_c/$name
menus=${XDG_DATA_HOME:-$HOME/.local/share}/applications/wine/Programs/Mok.desktop
pid=""
cleanup() {
  # The Wine server is shared with the other tests: only this program is ended.
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  rm -rf "$folder" "$settings" "$kori" "$entry"
  wine reg delete "$key" /f >/dev/null 2>&1 || true
}
trap cleanup EXIT
cleanup
[ -e "$menus" ] && menus_before=yes || menus_before=no

wine "$setup" /S
cmp "$program" "$folder/mok.exe" || fail "no mok.exe in $folder"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
[ -f "$folder/readme.txt" ] || fail "no read-me in $folder"
[ -f "$entry" ] || fail "no Start menu entry"
wine reg query "$key" /v UninstallString | tr -d '\r' | grep -qF "\\Programs\\mok\\uninstall.exe" ||
  fail "the list of programs has no uninstaller"
wine reg query "$key" /v DisplayName | tr -d '\r' | grep -q 'Mok [0-9.]*$' || fail "no name in the list of programs"
[ "$menus_before" = yes ] || [ ! -e "$menus" ] || fail "a desktop menu entry reached $menus"

window() {  # window TITLE: the id of the newest visible window with that title, waiting up to 10 s
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
start() {  # start: the installed program, in the background
  wine "$(winepath -w "$folder/mok.exe")" &
  pid=$!
}
stop() {  # stop: ends the program with the Wine server it shares
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

# The first start of the installed program: fresh settings, so it asks where the INI file
# is, and its settings folder is made in %APPDATA%.
start
[ -n "$(window KORIMAIL.ini)" ] || fail "the installed program's first start does not ask for KORIMAIL.ini"
[ -d "$settings" ] || fail "no settings folder $settings"
stop

# With the INI file named in %APPDATA%\mok the installed program shows the main form.
mkdir -p "$kori"
printf '[Global Parameters]\r\n' > "$kori/KORIMAIL.ini"
printf '[Global]\r\nKorimailiniPlace=C:\\%s\\KORIMAIL.ini\r\n' "$name" > "$settings/mokxxx.ini"
start
form=$(window Mok1.19)
[ -n "$form" ] || fail "the installed program shows no main form"
for _ in $(seq 50); do
  xdotool windowfocus --sync "$form" 2>/dev/null && break
  sleep 0.1
done
xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || { pid=""; break; }
  sleep 0.1
done
[ -z "$pid" ] || fail "the installed program did not end on Escape"
[ -f "$settings/select.rdf" ] || fail "the header list is not in $settings"
[ ! -e "$folder/mokxxx.ini" ] && [ ! -e "$folder/select.rdf" ] || fail "settings were written beside the program"
cp "$settings/mokxxx.ini" "$settings/select.rdf" "$kori/"

# The uninstaller runs as a copy of itself in the temporary folder, so its end is awaited
# by what it removes.
wine "$(winepath -w "$folder/uninstall.exe")" /S
for _ in $(seq 300); do
  [ -e "$folder" ] || break
  sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left $(ls "$folder")"
[ ! -e "$entry" ] || fail "the uninstaller left the Start menu entry"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left its entry in the list of programs"
cmp "$kori/mokxxx.ini" "$settings/mokxxx.ini" || fail "the settings changed"
cmp "$kori/select.rdf" "$settings/select.rdf" || fail "the header list changed"
echo "installed, started and uninstalled; the settings stay in $settings"
