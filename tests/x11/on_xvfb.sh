#!/usr/bin/env bash
# Runs a command on a real X server of its own (Xvfb), with a home of its own:
#   on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
       XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORMTHEME
"$@"
