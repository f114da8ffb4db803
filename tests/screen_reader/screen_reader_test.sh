#!/usr/bin/env bash
# Quillet's main window and a dialog read over AT-SPI as a screen reader reads them, under a virtual display with its own D-Bus
# session and accessibility bus. Skips (status 77), saying why, where the display server, the bus or the Python
# bindings are missing. Usage: screen_reader_test.sh PROGRAM
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
skip() { echo "skipped: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is missing (Debian package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian package dbus-daemon)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is missing (Debian package at-spi2-core)"
# Debian's own Python, which the Debian package of the bindings serves (a Python of one's own earlier on PATH does not
# see them).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "the AT-SPI bindings for Python are missing (python3-pyatspi)"

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <&"$display_fd" || skip "Xvfb did not start: $(tail -1 "$work/xvfb.log")"

# The settings and the user's data of a fresh user.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

status=0
dbus-run-session -- bash -c '
    "$1" >"$2/quillet.log" 2>&1 &
    quillet=$!
    status=0
    timeout 120 "$4" "$3/read_names.py" || status=$?
    kill "$quillet" 2>/dev/null
    wait "$quillet" 2>/dev/null
    exit "$status"
' read-names "$program" "$work" "$here" "$python" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- what the program said:"
    cat "$work/quillet.log"
fi
exit "$status"
