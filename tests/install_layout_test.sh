#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout and what a Debian system reads from it (the
# desktop entry and the AppStream data through their validators, the manual page, copyright and changelog), asks the
# installed program for --version and --help without a display, then starts it through its launcher (offscreen) and
# waits for it to be ready.
set -euo pipefail
build_dir="$1"
version="$2"  # the build's one version number
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
program_dir="$(dirname "$(readlink -f "$prefix/bin/quillet")")"
[ -x "$program_dir/quillet" ] || fail "no program behind the launcher $prefix/bin/quillet"
for f in metal.ini non-metal.ini liquid.ini gas.ini stone.ini wood.ini construction.ini fabric.ini food.ini \
         other.ini QUILLET.html cutlist.csv quillet-cut-solver.so; do
    [ -f "$program_dir/$f" ] || fail "$f is not beside the program"
done
[ -f "$prefix/share/applications/quillet.desktop" ] || fail "no desktop entry"
grep -q '^Exec=quillet$' "$prefix/share/applications/quillet.desktop" || fail "desktop entry does not start quillet"
desktop-file-validate "$prefix/share/applications/quillet.desktop" || fail "desktop-file-validate"
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "no single AppStream file in share/metainfo"
appstreamcli validate --no-net "${metainfo[0]}" >"$prefix/appstream.log" 2>&1 ||
    { cat "$prefix/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q '<launchable type="desktop-id">quillet.desktop</launchable>' "${metainfo[0]}" ||
    fail "the AppStream data does not name the desktop entry"
[ -f "$prefix/share/doc/quillet/copyright" ] || fail "no copyright file"
gzip -t "$prefix/share/doc/quillet/changelog.gz" || fail "no changelog.gz"
gzip -t "$prefix/share/man/man1/quillet.1.gz" || fail "no manual page"
if command -v man >/dev/null; then
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/quillet.1.gz" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "manual page: $warnings"
fi
zcat "$prefix/share/doc/quillet/changelog.gz" | head -1 | grep -qF "quillet ($version)" ||
    fail "the changelog's first entry is not version $version"
grep -qF "<release version=\"$version\"" "${metainfo[0]}" || fail "the AppStream release is not version $version"
# No address that leads nowhere.
if grep -rlaE 'example\.(org|com|net)' "$prefix"; then fail "installed files name a placeholder address"; fi
[ -f "$prefix/share/icons/hicolor/scalable/apps/quillet.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/quillet.png"
    [ -f "$png" ] || fail "no ${size}px icon"
    file "$png" 2>/dev/null | grep -q "$size x $size" || [ ! -x /usr/bin/file ] || fail "$png is not ${size}x${size}"
done

# --help and --version print and end without a display (nor a platform plugin to fall back on).
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$prefix/bin/quillet" --version)" ||
    fail "quillet --version failed"
[ "$out" = "Quillet $version" ] || fail "quillet --version printed [$out]"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$prefix/bin/quillet" --help)" ||
    fail "quillet --help failed"
grep -q -- '--version' <<<"$out" || fail "quillet --help printed [$out]"
# The sample list beside the installed program weighs, as the README's example for an installed copy runs it.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$prefix/bin/quillet" \
    --weigh "$program_dir/cutlist.csv" --mass-unit kilogram)" || fail "quillet --weigh cutlist.csv failed"
grep -q '^WEIGHT TOTAL: [0-9.]* (kilogram)$' <<<"$out" || fail "quillet --weigh cutlist.csv printed [$out]"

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

# A user who cannot write the program's folder keeps user.ini in their data folder, and --weigh reads it from there
# as the window does (it once looked in a folder named after argv[0], ~/.local/share/quillet/).
passed=1
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    chmod 755 "$prefix"
    user_home="$prefix/nobody-home"
    mkdir -p "$user_home/.local/share/Quillet"
    printf '[Count]\r\nCount=1\r\n[Name]\r\n0=Foam\r\n[Density]\r\n0=30\r\n' >"$user_home/.local/share/Quillet/user.ini"
    printf 'shape,dimensions,unit,quantity,category,material\r\nCube,A=100,millimeter,1,User defined,Foam\r\n' \
        >"$user_home/list.csv"
    chown -R nobody "$user_home"
    out="$(cd / && env -i HOME="$user_home" PATH=/usr/bin:/bin setpriv --reuid=nobody --regid="$(id -g nobody)" \
        --clear-groups timeout 20 "$prefix/bin/quillet" --weigh "$user_home/list.csv" --mass-unit kilogram 2>&1)" ||
        fail "quillet --weigh as a user of the installed program: $out"
    grep -qx 'WEIGHT TOTAL: 0.03 (kilogram)' <<<"$out" || fail "--weigh did not read the user's materials: $out"
    passed=2
else
    echo "SKIP: --weigh as a user of the installed program needs root and setpriv"
fi
echo "install layout: $passed passed, 0 failed"
