#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout, then starts the installed program through its
# launcher (offscreen) and waits for it to be ready.
set -euo pipefail
build_dir="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
program_dir="$(dirname "$(readlink -f "$prefix/bin/quillet")")"
[ -x "$program_dir/quillet" ] || fail "no program behind the launcher $prefix/bin/quillet"
for f in metal.ini non-metal.ini liquid.ini gas.ini stone.ini wood.ini construction.ini fabric.ini food.ini \
         other.ini QUILLET.html; do
    [ -f "$program_dir/$f" ] || fail "$f is not beside the program"
done
[ -f "$prefix/share/applications/quillet.desktop" ] || fail "no desktop entry"
grep -q '^Exec=quillet$' "$prefix/share/applications/quillet.desktop" || fail "desktop entry does not start quillet"
[ -f "$prefix/share/icons/hicolor/scalable/apps/quillet.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/quillet.png"
    [ -f "$png" ] || fail "no ${size}px icon"
    file "$png" 2>/dev/null | grep -q "$size x $size" || [ ! -x /usr/bin/file ] || fail "$png is not ${size}x${size}"
done

# Started from the launcher in another working folder, it must find its data beside itself.
cd "$prefix"
export HOME="$prefix/home" XDG_DATA_HOME="$prefix/home/.local/share" XDG_CONFIG_HOME="$prefix/home/.config"
mkdir -p "$HOME"
log="$prefix/run.log"
QT_QPA_PLATFORM=offscreen QUILLET_STARTUP_STAMP=1 timeout 20 "$prefix/bin/quillet" 2>"$log" &
pid=$!
for _ in $(seq 100); do
    grep -q '^quillet: ready' "$log" && break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -q '^quillet: ready' "$log" || { cat "$log" >&2; fail "the installed program did not start"; }
echo "install layout: 1 passed, 0 failed"
