#!/usr/bin/env bash
# The window on a real X server: a picture put on the clipboard by another
# program and pasted with Ctrl+V gives the givens, and Ctrl+C then copies
# the same 81 characters for other programs.
#   paste_picture.sh PROGRAM PICTURE EXPECTED_LINE
set -euo pipefail
program=$1 picture=$2 expected=$3

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# a display of its own, with a home of its own: the kept game stays apart
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
       XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORMTHEME

# xclip serves the picture until the window takes the clipboard or the
# display goes
xclip -selection clipboard -t image/png -i "$picture" >/dev/null 2>&1
"$program" >"$work/window.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Sudoku-Melvane' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key --window "$window" --clearmodifiers ctrl+v

# Ctrl+C is ignored while the picture is read; then it copies the givens
for _ in $(seq 60); do
  sleep 0.5
  xdotool key --window "$window" --clearmodifiers ctrl+c
  copied=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null | tr -d '\0' || true)
  if [[ "$copied" == "$expected" ]]; then
    echo "pasted and copied: $copied"
    exit 0
  fi
done
echo "after Ctrl+V and Ctrl+C the clipboard holds '${copied:-}', not '$expected'" >&2
exit 1
