#!/usr/bin/env bash
# Item lists far beyond any cut list, side by side with a yardstick in one run:
#   - quillet --weigh of 1,000,000 exported rows (the export's own format, every panel kind, named materials), as a
#     report and as a list, and of 999,999 short rows (shape, dimensions, unit, quantity, density only), against a
#     Python script that reads the same file with the csv module and sums one column of it (mass_kg, or quantity in
#     the short list). Wall time and peak RSS of a fresh process each, output to /dev/null; goal: no slower than the
#     script, in at most 64 MB;
#   - the window's import of 100,000 rows (goal: under 2 s, the result lists refreshed and repainted), and the core's
#     part alone.
#   bench/large-lists.sh [runs, default 3]
# Builds through bench/build-release.sh, as run-all.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
. bench/build-release.sh quillet quillet_import_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build"/bin/*.ini "$work/"
cp "$build/bin/quillet" "$work/quillet"

. bench/exported-lists.sh
quillet_exported_lists 1000000
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
with open(f"{work}/short-999999.csv", "w", newline="") as f:
    f.write("shape,dimensions,unit,quantity,density_kg_m3\r\n")
    f.writelines(f"Cube,A={1 + i % 97},mm,{1 + i % 9},7850\r\n" for i in range(999_999))
PY
cat >"$work/sum.py" <<'PY'
import csv, sys
total = 0.0
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = csv.reader(f)
    column = next(rows).index(sys.argv[2])
    for row in rows:
        if row and row[0] != "Total":
            total += float(row[column])
print(total)
PY

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r), load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$runs" "$work" <<'PY'
import os, statistics, subprocess, sys, time
runs, work = int(sys.argv[1]), sys.argv[2]
quillet = f"{work}/quillet"
cases = [
    ("exported-1000000.csv", "1,000,000 exported rows", [
        ("Python csv, sum of mass_kg", ["python3", f"{work}/sum.py", "@", "mass_kg"]),
        ("quillet --weigh (report)", [quillet, "--weigh", "@"]),
        ("quillet --weigh --format csv", [quillet, "--weigh", "@", "--format", "csv"]),
    ]),
    ("short-999999.csv", "999,999 short rows", [
        ("Python csv, sum of quantity", ["python3", f"{work}/sum.py", "@", "quantity"]),
        ("quillet --weigh (report)", [quillet, "--weigh", "@"]),
    ]),
]
print(f"{'list':<26} {'program':<30} {'median':>9} {'min':>9} {'max':>9} {'peak RSS':>9} {'ratio':>6}")
for csv, title, programs in cases:
    path = f"{work}/{csv}"
    size = os.path.getsize(path) / 1e6
    results = {name: ([], []) for name, _ in programs}
    # Round after round, each program once per round, so that a busy spell falls on all of them alike.
    for _ in range(runs):
        for name, command in programs:
            command = [path if part == "@" else part for part in command]
            start = time.perf_counter()
            p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            _, status, usage = os.wait4(p.pid, 0)
            results[name][0].append(time.perf_counter() - start)
            results[name][1].append(usage.ru_maxrss / 1024)
            if status != 0:
                sys.exit(f"{' '.join(command)} failed: {p.stderr.read().decode()}")
    yardstick = statistics.median(results[programs[0][0]][0])
    for name, _ in programs:
        times, rss = results[name]
        label = f"{title} ({size:.0f} MB)" if name == programs[0][0] else ""
        print(f"{label:<26} {name:<30} {statistics.median(times):8.2f}s {min(times):8.2f}s {max(times):8.2f}s "
              f"{statistics.median(rss):6.1f} MB {statistics.median(times) / yardstick:6.2f}")
print("(ratio = median / the Python script's median; goal <= 1.00, peak RSS <= 64 MB)")
PY
echo "# load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "## import of 10,000 and 100,000 rows (goal: 100,000 rows in the window under 2 s)"
"$build/bin/quillet_import_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null
