#!/usr/bin/env bash
# mok.exe itself under Wine, used as a user uses it: asked for its version and help, then
# started with a mail on its command line, a rule made with the keyboard and registered, then
# taken back with its 削除 button; the definition file's bytes are compared after each step.
# Arguments: the program and the Wine prefix. Needs a display (make check-windows runs the
# tests under Xvfb) and xdotool.
set -euo pipefail
program=$1
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
command -v xdotool >/dev/null || { echo "mok_exe_test: xdotool is missing"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "mok_exe_test: no display"; exit 1; }

name=mok-exe-test-$$
root=$WINEPREFIX/drive_c/$name
pid=""
cleanup() {
  # The Wine server is shared with the other tests: only this program is ended.
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -p "$root/kori"
cp "$program" "$root/mok.exe"
printf '[Global Parameters]\r\n' > "$root/kori/KORIMAIL.ini"
printf '[Global]\r\nKorimailiniPlace=C:\\%s\\kori\\KORIMAIL.ini\r\n' "$name" > "$root/mokxxx.ini"
: > "$root/kori/inbox.fld"
# A rule already there whose text ends in 表, a character whose second byte is 0x5C.
old=$'/^FROM:.*\x95\x5C/ C:\\kori\\old.fld\r\n'
printf '%s' "$old" > "$root/kori/folders.def"
printf 'From: shop@example.com\r\nSubject: Order 1024 shipped\r\n\r\nThank you.\r\n' > "$root/mail.txt"
target="C:\\$name\\kori\\inbox.fld"
rule="/^SUBJECT:.*Order 1024 shipped/ $target"$'\r\n'

window() {  # window TITLE: the id of the newest window with that title, waiting up to 10 s
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "mok_exe_test: no window named $1" >&2
  return 1
}
expect_file() {  # expect_file BYTES STEP: waits up to 10 s for the definition file to hold BYTES
  for _ in $(seq 100); do
    [ "$(od -An -tx1 "$root/kori/folders.def")" = "$(printf '%s' "$1" | od -An -tx1)" ] && return
    sleep 0.1
  done
  echo "mok_exe_test: after $2 folders.def holds:" >&2
  od -c "$root/kori/folders.def" >&2
  exit 1
}
focus() {  # focus WINDOW: a window just shown may not take the focus yet, so again until it does
  for _ in $(seq 50); do
    xdotool windowfocus --sync "$1" 2>/dev/null && return
    sleep 0.1
  done
  echo "mok_exe_test: window $1 takes no focus" >&2
  return 1
}
click() {  # click WINDOW X Y: Wine takes a press only when it lasts a moment
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1
}
ended() {  # ended STEP: waits up to 10 s for the program to end
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { pid=""; return; }
    sleep 0.1
  done
  echo "mok_exe_test: the program did not end $1" >&2
  exit 1
}

# --version and --help: a redirected output takes the text; with no output at all, as when
# started from the desktop, a box titled Mok shows it and Enter closes it.
answer=$(wine "C:\\$name\\mok.exe" --version | tr -d '\r')
[[ $answer =~ ^mok\ [0-9.]+$ ]] || { echo "mok_exe_test: --version printed '$answer'" >&2; exit 1; }
wine "C:\\$name\\mok.exe" --help >&- &
pid=$!
box=$(window '^Mok$')
focus "$box"
xdotool key Return
ended "when its --help box was closed"
echo "--version and --help answered"

wine "C:\\$name\\mok.exe" "C:\\$name\\mail.txt" &
pid=$!
form=$(window Mok1.19)
sleep 1
focus "$form"
# The mail's SUBJECT: (its value becomes the text), the folder row ticked, its file typed.
xdotool key Down Down Tab Tab space Tab
xdotool type --delay 20 "$target"
xdotool key Return
focus "$(window 確認)"
xdotool key y
expect_file "$rule$old" "決定"
echo "registered: $rule"

# The folder row's 削除 by the mouse: where the layer draws it with the prefix's fonts, (355, 158)
# in a form of 391 by 499 pixels (the row of 一覧 included), scaled to the form as it is.
read -r width height < <(xdotool getwindowgeometry "$form" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
click "$form" $((width * 355 / 391)) $((height * 158 / 499))
focus "$(window 確認)"
xdotool key y
expect_file "$old" "削除"
echo "taken back"

# Escape is 終了.
focus "$form"
xdotool key Escape
ended "on Escape"
