#!/usr/bin/env bash
# Builds Quillet with its tests (installing what is missing) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/ensure-deps.sh
quillet_ensure_deps "${quillet_test_packages[@]}"
quillet_build build -DQUILLET_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
