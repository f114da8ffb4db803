#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources (the computing code and the
# windows, not the tests or the benchmarks), in the build folder given (default build/, which must have been
# configured; this script asks CMake to write the compile commands there). Exit status 1 when clang-tidy finds
# anything.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# Generated headers (the version, the addresses) and Qt's generated sources must exist before they are read.
cmake --build "$build" --parallel "$(nproc)" >/dev/null
mapfile -t sources < <(git ls-files '*.cpp' | grep -vE '^(tests|bench|resources)/')
printf '%s\0' "${sources[@]}" |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2> >(grep -v '^[0-9]* warnings\? generated' >&2)
echo "clang-tidy: ${#sources[@]} files as .clang-tidy asks"
