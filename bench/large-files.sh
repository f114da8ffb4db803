#!/usr/bin/env bash
# Quillet with a 1,000,000-entry metal.ini (45 MB) beside it:
#   - the first window: time to the ready stamp and peak RSS of a fresh process, against the one-label and
#     the empty window;
#   - the handlers with that category selected (an ADD press, the category chosen again after another one, a
#     material chosen, a shape that reloads the category, an ADD press with the file dated in the future and one
#     right after it was touched), a reading of the unchanged file, one full parse of it, and an addition to a
#     user.ini of 1,000 and 10,000 entries whose density keys are all missing;
#   - quillet --weigh of a list of one row and of 1,000 rows naming metals of that file, in a fresh process.
#   bench/large-files.sh [runs, default 5] [baseline revision]
# With a baseline revision (e.g. the commit before a change) the same measures are taken of that revision's program,
# built from its sources with this tree's benchmark, in the same run: each table has a "before" beside "now".
# Builds through bench/build-release.sh, as run-all.sh does. The large file is dated an hour back and left to settle
# for a few seconds, as any installed file is.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
baseline="${2:-}"
. bench/build-release.sh quillet quillet_empty_window quillet_startup_bench quillet_large_files_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/now"
cp "$build"/bin/*.ini "$work/now/"
cp "$build/bin/quillet" "$work/now/quillet"
before=""
if [ -n "$baseline" ]; then
    # The baseline's own sources, its program and this tree's benchmark, built beside the current build.
    base_build="build-bench-baseline"
    rm -rf "$base_build/src"
    mkdir -p "$base_build/src"
    git archive "$baseline" | tar -x -C "$base_build/src"
    cp bench/large_files_bench.cpp bench/OpenWindow.h "$base_build/src/bench/"
    cmake -S "$base_build/src" -B "$base_build/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF \
        -DQUILLET_BUILD_BENCH=ON >/dev/null
    cmake --build "$base_build/build" --target quillet quillet_large_files_bench quillet_data >/dev/null
    before="$work/before"
    mkdir "$before"
    cp "$base_build/build/bin"/*.ini "$before/"
    cp "$base_build/build/bin/quillet" "$before/quillet"
fi

python3 - "$work" <<'PY'
import sys
n = 1_000_000
work = sys.argv[1]
with open(f"{work}/metal.ini", "w", newline="") as f:
    f.write(f"[Count]\r\nCount={n}\r\n[Name]\r\n")
    f.writelines(f"{i}=Metal alloy number {i}\r\n" for i in range(n))
    f.write("[Density]\r\n")
    f.writelines(f"{i}={2000 + i % 9000}\r\n" for i in range(n))
header = "shape,dimensions,unit,quantity,category,material\r\n"
with open(f"{work}/one-row.csv", "w", newline="") as f:
    f.write(header + f"Cube,A=100,millimeter,1,Metal & Alloy,Metal alloy number {n - 1}\r\n")
with open(f"{work}/1000-rows.csv", "w", newline="") as f:
    f.write(header)
    f.writelines(f"Cube,A=100,millimeter,1,Metal & Alloy,Metal alloy number {n - 1 - 997 * i}\r\n"
                 for i in range(1000))
PY
for folder in "$work/now" ${before:+"$before"}; do
    cp "$work/metal.ini" "$folder/metal.ini"
    touch -d '1 hour ago' "$folder/metal.ini"
done
sleep 3

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r), metal.ini $(du -m "$work/metal.ini" | cut -f1) MB" \
    "${baseline:+, before = $baseline ($(git rev-parse --short "$baseline"))}"
echo "## first window (\"quillet\" is now; \"quillet (baseline)\" before)"
"$build/bin/quillet_startup_bench" "$work/now/quillet" "$build/bin/quillet_empty_window" "$runs" \
    ${before:+"$before/quillet"}

echo
echo "## --weigh beside the large file (wall time and peak RSS of a fresh process; medians of $runs)"
python3 - "$runs" "$work" "$work/now/quillet" ${before:+"$before/quillet"} <<'PY'
import os, statistics, subprocess, sys, time
runs, work, programs = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
names = ["now", "before"]
print(f"{'program':<8} {'list':<10} {'median':>10} {'min':>10} {'peak RSS':>10}")
for name, program in zip(names, programs):
    for csv in ("one-row.csv", "1000-rows.csv"):
        times, rss = [], []
        for _ in range(runs):
            start = time.perf_counter()
            p = subprocess.Popen([program, "--weigh", f"{work}/{csv}"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE)
            _, status, usage = os.wait4(p.pid, 0)
            times.append(time.perf_counter() - start)
            rss.append(usage.ru_maxrss / 1024)
            if status != 0:
                sys.exit(f"{program} --weigh {csv} failed: {p.stderr.read().decode()}")
        print(f"{name:<8} {csv:<10} {statistics.median(times) * 1000:8.0f} ms {min(times) * 1000:8.0f} ms "
              f"{statistics.median(rss):7.0f} MB")
PY

echo
for side in now ${before:+before}; do
    bench_binary="$build/bin/quillet_large_files_bench"
    [ "$side" = before ] && bench_binary="$base_build/build/bin/quillet_large_files_bench"
    echo "## handlers ($side)"
    "$bench_binary" "$work/$side" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null
    echo
done
