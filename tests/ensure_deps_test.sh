#!/usr/bin/env bash
# The dependency step of run.sh and test.sh (scripts/ensure-deps.sh) against stand-ins for dpkg-query, apt-get and
# id: which packages count as installed, who may install, and that apt-get is left alone when nothing is missing.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir "$work/bin"
# dpkg-query -W -f=... NAME: "installed" for the names listed in $work/installed, as the real one answers.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for name; do :; done
if grep -qx "$name" "$STUB_DIR/installed"; then printf installed; else printf not-installed; fi
STUB
# apt-get: records its arguments; "install" installs what it is given. "update" fails once on a held lock while
# $STUB_DIR/locked exists, and for good while $STUB_DIR/offline exists.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$STUB_DIR/apt.log"
case " $* " in *" update "*)
    if [ -e "$STUB_DIR/locked" ]; then
        rm "$STUB_DIR/locked"; echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1" >&2; exit 100
    fi
    if [ -e "$STUB_DIR/offline" ]; then echo "W: Temporary failure resolving 'deb.debian.org'" >&2; exit 100; fi;;
esac
case " $* " in *" install "*) for a; do case "$a" in -*|install) ;; *) echo "$a" >>"$STUB_DIR/installed";; esac; done;; esac
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
echo "$STUB_UID"
STUB
chmod +x "$work/bin/"*

. "$source_dir/scripts/ensure-deps.sh"
all_packages=("${quillet_build_packages[@]}" "${quillet_test_packages[@]}")

# run_case NAME UID MISSING... : the packages of run.sh and test.sh with MISSING absent, as user UID. Leaves the exit
# status in $status, the messages in $work/err and apt-get's calls in $work/apt.log.
run_case() {
    local name="$1" uid="$2"
    shift 2
    : >"$work/apt.log"
    printf '%s\n' "${all_packages[@]}" | grep -vxF -f <(printf '%s\n' "$@" "") >"$work/installed" || true
    status=0
    (PATH="$work/bin:$PATH" STUB_DIR="$work" STUB_UID="$uid" quillet_ensure_deps "${quillet_test_packages[@]}") \
        2>"$work/err" || status=$?
    current="$name"
}
expect() { [ "$1" = "$2" ] || fail "$current: $3: expected [$2], got [$1]"; }

run_case "user, everything present" 1000
expect "$status" 0 "status"
expect "$(cat "$work/apt.log" "$work/err")" "" "apt-get calls and messages"

run_case "root, everything present" 0
expect "$status" 0 "status"
expect "$(cat "$work/apt.log")" "" "apt-get calls"

run_case "user, the SVG module missing" 1000 qt6-svg-dev
expect "$status" 1 "status"
expect "$(cat "$work/apt.log")" "" "apt-get calls"
grep -qx "Install them with: sudo apt-get install qt6-svg-dev" "$work/err" || fail "$current: advice: $(cat "$work/err")"

run_case "root, two missing" 0 qt6-svg-dev poppler-utils
expect "$status" 0 "status"
expect "$(cat "$work/apt.log")" \
    "-o DPkg::Lock::Timeout=600 -y -qq update
-o DPkg::Lock::Timeout=600 -y -qq install --no-install-recommends qt6-svg-dev poppler-utils" "apt-get calls"
: >"$work/apt.log"
(PATH="$work/bin:$PATH" STUB_DIR="$work" STUB_UID=0 quillet_ensure_deps "${quillet_test_packages[@]}") 2>/dev/null ||
    fail "second run after installing failed"
expect "$(cat "$work/apt.log")" "" "apt-get calls of the second run"

touch "$work/locked"
run_case "root, another package manager holds the lists" 0 qt6-svg-dev
expect "$status" 0 "status"
expect "$(cat "$work/apt.log")" \
    "-o DPkg::Lock::Timeout=600 -y -qq update
-o DPkg::Lock::Timeout=600 -y -qq update
-o DPkg::Lock::Timeout=600 -y -qq install --no-install-recommends qt6-svg-dev" "apt-get calls"

touch "$work/offline"
run_case "root, no network" 0 qt6-svg-dev
rm "$work/offline"
expect "$status" 1 "status"
expect "$(cat "$work/apt.log")" "-o DPkg::Lock::Timeout=600 -y -qq update" "apt-get calls"
grep -q "Temporary failure resolving" "$work/err" || fail "$current: apt-get's message was not passed on"

# No virtual names: each one is a package dpkg reports as installed or apt knows by that name, neither of which a
# virtual name ever is.
if command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null; then
    for p in "${all_packages[@]}"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] ||
            apt-cache show --no-all-versions "$p" 2>/dev/null | grep -c "^Package: $p\$" >/dev/null ||
            fail "$p is not a real package name here"
    done
fi

[ $failures -eq 0 ] || exit 1
echo "ensure-deps: all cases passed"
