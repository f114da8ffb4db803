#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer (-DQUILLET_SANITIZE=ON) in
# build-sanitize/ and runs it offscreen. Any report fails the run: undefined behaviour aborts (the build does not
# recover from it), and so do memory errors and leaks.
#
# Leaks are checked too, with no suppression: Qt 6.4 under the offscreen platform frees what the suite makes it
# allocate (fontconfig included), so a leak report is Quillet's. Should a later Qt leak on its own, suppress that
# library by name in a file given through LSAN_OPTIONS=suppressions=..., not by turning detect_leaks off.
#
# Takes about 9 minutes on a quiet 2-core machine from an empty build-sanitize/ (7 to build, 2.5 to test), 19 when
# the machine is shared with other builds.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ensure-deps.sh
quillet_ensure_deps "${quillet_test_packages[@]}"
build=build-sanitize
started=$(date +%s)

quillet_build "$build" -DQUILLET_SANITIZE=ON
built=$(date +%s)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=$?
finished=$(date +%s)
echo "sanitizer run: build $((built - started)) s, tests $((finished - built)) s, total $((finished - started)) s" >&2
exit $status
