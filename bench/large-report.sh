#!/usr/bin/env bash
# Save and Copy Report after the window imported 1,000,000 items, each beside its yardstick in the same process (the
# same bytes in one string: written to a file the way Save writes one, and put on the clipboard): time, and the peak
# of resident memory during the command above what the process held before it, against the memory the items hold
# (heap in use after the import less before it). Goal: under 2 s, and under 1.5 times the items' memory.
#   bench/large-report.sh [runs, default 3] [baseline revision]
# Every run is a fresh process. With a baseline revision the same benchmark is built from that revision's sources
# and run in turn with this tree's, round after round. Builds through bench/build-release.sh, as run-all.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
baseline="${2:-}"
. bench/build-release.sh quillet_report_bench

programs=("now=$build/bin/quillet_report_bench")
if [ -n "$baseline" ]; then
    base_build="build-bench-baseline"
    rm -rf "$base_build/src"
    mkdir -p "$base_build/src"
    git archive "$baseline" | tar -x -C "$base_build/src"
    cp bench/report_bench.cpp bench/ItemListText.h bench/five-items.csv bench/OpenWindow.h bench/CMakeLists.txt \
        "$base_build/src/bench/"
    cmake -S "$base_build/src" -B "$base_build/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF \
        -DQUILLET_BUILD_BENCH=ON >/dev/null
    cmake --build "$base_build/build" --target quillet_report_bench quillet_data >/dev/null
    programs=("before=$base_build/build/bin/quillet_report_bench" "${programs[@]}")
fi

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r), load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$runs" "${programs[@]}" <<'PY'
import statistics, subprocess, sys
runs, programs = int(sys.argv[1]), [p.split("=", 1) for p in sys.argv[2:]]
figures = {name: {} for name, _ in programs}
# Round after round, each program once per round, so that a busy spell falls on all of them alike.
for _ in range(runs):
    for name, program in programs:
        out = subprocess.run([program], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            key, value = line.split()
            figures[name].setdefault(key, []).append(float(value))
for name, _ in programs:
    f = {key: statistics.median(values) for key, values in figures[name].items()}
    items = f["items.heap_mb"]
    print(f"\n{name}: items hold {items:.0f} MB (heap; {f['items.rss_mb']:.0f} MB resident), "
          f"report {f['report.mb']:.0f} MB, medians of {runs} runs")
    print(f"{'command':<28} {'time':>8} {'extra peak':>11} {'(items + extra) / items':>24}")
    for key, title in [("save", "Save"), ("save_yardstick", "  yardstick: one write"),
                       ("copy", "Copy Report"), ("copy_yardstick", "  yardstick: one QString")]:
        print(f"{title:<28} {f[key + '.seconds']:7.2f}s {f[key + '.extra_mb']:8.0f} MB "
              f"{(items + f[key + '.extra_mb']) / items:24.2f}")
print("(goal: under 2 s, and (items + extra) / items under 1.5)")
PY
echo "# load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
