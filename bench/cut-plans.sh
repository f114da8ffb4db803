#!/usr/bin/env bash
# The cut plan's solver, side by side with its yardsticks in one run each:
#   - start-up of Quillet as built (the solver a module, loaded when a plan is first solved) against the same program
#     with the solver, and so CLP and the libraries under it, linked in (quillet_linked_solver, shown as the
#     "baseline" row), and the two yardstick windows of run-all.sh;
#   - the solver against first-fit decreasing on workshop lists and on hard lists of known optimum
#     (bench/cut_plan_bench.cpp);
#   - the Cut Plan window's handlers while plans are solved, over 10,000 booked items, against 50 ms
#     (bench/cut_window_bench.cpp).
#   bench/cut-plans.sh [start-up runs, default 21]
# Builds through bench/build-release.sh, as run-all.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
. bench/build-release.sh quillet quillet_empty_window quillet_startup_bench quillet_linked_solver \
    quillet_cut_plan_bench quillet_cut_window_bench

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r)"
echo "## start-up: the baseline row is the program with the solver linked in"
"$build/bin/quillet_startup_bench" "$build/bin/quillet" "$build/bin/quillet_empty_window" "$runs" \
    "$build/bin/quillet_linked_solver"
echo
echo "## the solver against first-fit decreasing"
"$build/bin/quillet_cut_plan_bench"
echo
echo "## the Cut Plan window while plans are solved"
"$build/bin/quillet_cut_window_bench" 2>/dev/null
