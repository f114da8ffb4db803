#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them all, offscreen:
#   - start-up: Quillet against a Qt main window of the same size showing one line of text, and that window empty:
#     time to the ready stamp, CPU time and peak RSS;
#   - interaction: ADD press, conversion keystrokes, picker shape change, category change at 0/1,000/10,000 items;
#   - import of an item list of 10,000 rows, in the window and in the core alone.
# Prints one table: median, min, max and a ratio (start-up: against the one-label window, goal <= 1.10, and against
# the empty window; interaction: against a 16 ms frame, goal < 1 at 10,000 items), then how each interaction grows
# from 1,000 to 10,000 items.
#   bench/run-all.sh [runs, default 9]
# Builds through bench/build-release.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-9}"
. bench/build-release.sh quillet quillet_empty_window quillet_startup_bench quillet_interaction_bench \
    quillet_import_bench

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r)"
"$build/bin/quillet_startup_bench" "$build/bin/quillet" "$build/bin/quillet_empty_window" "$runs"
echo

json="$build/interaction.json"
"$build/bin/quillet_interaction_bench" --benchmark_repetitions="$runs" --benchmark_format=json \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>"$build/interaction.log"
python3 - "$json" <<'PY'
import json, statistics, sys
from collections import OrderedDict

runs = OrderedDict()
openings = OrderedDict()
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    name, items = b["run_name"].split("/")[:2]
    ms = b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    if name == "FirstOpening":
        openings.setdefault(b.get("label", items), []).append(ms)
        continue
    runs.setdefault((name, int(items)), []).append(ms)

print(f"{'interaction':<34} {'median':>10} {'min':>10} {'max':>10} {'ratio':>8}")
for (name, items), times in runs.items():
    label = f"{name} @{items}"
    print(f"{label:<34} {statistics.median(times):7.2f} ms {min(times):7.2f} ms {max(times):7.2f} ms "
          f"{statistics.median(times) / 16:8.2f}")
print("(ratio = median / 16 ms frame, goal < 1)")
print()
print(f"{'first opening (fresh windows)':<34} {'median':>10} {'min':>10} {'max':>10} {'ratio':>8}")
for name, times in openings.items():
    print(f"{name:<34} {statistics.median(times):7.2f} ms {min(times):7.2f} ms {max(times):7.2f} ms "
          f"{statistics.median(times) / 50:8.2f}")
print("(ratio = median / 50 ms, goal < 1)")
print()
print("growth from 1,000 to 10,000 items (linear: extra cost per item stays the same)")
for name in OrderedDict((n, 0) for n, _ in runs):
    t0, t1k, t10k = (statistics.median(runs[(name, n)]) for n in (0, 1000, 10000))
    per1 = (t1k - t0) / 1000 * 1000
    per10 = (t10k - t0) / 10000 * 1000
    print(f"  {name:<32} {t0:6.2f} -> {t1k:6.2f} -> {t10k:6.2f} ms; extra per 1,000 items: "
          f"{per1:6.3f} ms (first 1,000), {per10:6.3f} ms (over 10,000)")
PY

echo
echo "import of 10,000 rows (goal: under 2 s in the window, list refresh included)"
"$build/bin/quillet_import_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null
