#!/usr/bin/env bash
# Builds Quillet (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/ensure-deps.sh
quillet_ensure_deps
quillet_build build -DQUILLET_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Quillet is built (build/bin/quillet) but there is no display to show its window on." >&2
    echo "Start it from a desktop session, or under a virtual display: xvfb-run -a ./run.sh" >&2
    exit 2
fi
exec build/bin/quillet
