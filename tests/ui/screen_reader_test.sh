#!/bin/bash
# The window read over the desktop's accessibility bus, as a screen reader
# reads it: a private X server, a private session bus with the AT-SPI bus
# beside it, and the reader in python (screen_reader_test.py unless another
# is named). Whatever is started here ends here.
#   screen_reader_test.sh PROGRAM PUZZLE-FILE [READER.py]
set -eu
program=$1
puzzle=$2
here=$(cd "$(dirname "$0")" && pwd)
reader=${3:-screen_reader_test.py}

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# a display of its own: the server picks a free number and writes it
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# the window on X, whatever the surroundings choose for the other tests;
# its settings and kept game in the scratch folder
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# the readers' shared module is compiled, but never into the source tree
export PYTHONDONTWRITEBYTECODE=1

# the session bus ends with the reader, and the accessibility bus with it
timeout -k 5 110 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    /usr/bin/python3 "$0" "$1" "$2"
    status=$?
    kill "$launcher" 2>/dev/null
    wait "$launcher" 2>/dev/null
    exit $status' "$here/$reader" "$program" "$puzzle"
