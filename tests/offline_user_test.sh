#!/usr/bin/env bash
# The README's commands as a new user would run them on a machine that has the packages: a normal user, no network,
# and no apt-get or sudo to fall back on. In a fresh copy of the sources, the dependency step of run.sh and test.sh
# must go straight on without a word, and CMake must find everything the build and the suite need and build a Qt
# program with it. Needs root to create the user (CI runs as root); skipped otherwise.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "only root can create the test user"
for tool in useradd userdel runuser; do command -v "$tool" >/dev/null || skip "no $tool"; done

user="qltest$$"
work="$(mktemp -d /tmp/quillet-offline.XXXXXX)"
cleanup() {
    userdel "$user" 2>/dev/null || true
    getent group "$user" >/dev/null && groupdel "$user" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
useradd --no-create-home --home-dir "$work/home" --shell /bin/bash --user-group "$user"
mkdir -p "$work/home" "$work/stubs" "$work/src"
chmod 700 "$work/home"

# Whatever would install or fetch something only leaves a note and fails.
for tool in apt-get apt sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/stubs.log"\nexit 1\n' "$tool" "$work" >"$work/stubs/$tool"
    chmod 755 "$work/stubs/$tool"
done
touch "$work/stubs.log"
chmod 666 "$work/stubs.log"

# A fresh copy: the files of the repository as they stand, without any build folder.
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && tar --null -T - -cf - 2>/dev/null) | tar -C "$work/src" -xf -
else
    tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$work/src" -xf -
fi
chown -R "$user:$user" "$work/home" "$work/src"

# A network namespace of its own has no network at all; where the kernel refuses one, the stubs still catch apt-get.
offline=()
unshare --net true 2>/dev/null && offline=(unshare --net)

status=0
"${offline[@]}" runuser -u "$user" -- env -i HOME="$work/home" PATH="$work/stubs:/usr/local/bin:/usr/bin:/bin" \
    XDG_RUNTIME_DIR="$work/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen bash -c '
        set -euo pipefail
        cd "$1/src"
        . scripts/ensure-deps.sh
        deps_said="$(quillet_ensure_deps "${quillet_test_packages[@]}" 2>&1)" || { echo "$deps_said"; exit 10; }
        [ -z "$deps_said" ] || { echo "the dependency step said: $deps_said"; exit 11; }
        cmake -S . -B build -G Ninja -DQUILLET_BUILD_TESTS=ON >"$1/home/cmake.log" 2>&1 || { cat "$1/home/cmake.log"; exit 12; }
        cmake --build build --target quillet_render_icon >"$1/home/build.log" 2>&1 || { cat "$1/home/build.log"; exit 13; }
        build/tools/quillet_render_icon resources/quillet.svg 48 "$1/home/icon.png"
        [ -s "$1/home/icon.png" ] || exit 14
    ' bash "$work" || status=$?

if [ -s "$work/stubs.log" ]; then
    echo "FAIL: called as a normal user: $(cat "$work/stubs.log")" >&2
    exit 1
fi
[ $status -eq 0 ] || { echo "FAIL: as a normal user offline (${offline[*]:-no namespace}): step $status" >&2; exit 1; }
echo "offline user: dependencies present, configured and built as $user ${offline[*]:+(no network)}"
