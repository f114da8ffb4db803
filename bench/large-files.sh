#!/usr/bin/env bash
# Quillet with a 1,000,000-entry metal.ini (36 MB) beside it:
#   - the first window: time to the ready stamp and peak RSS of a fresh process, against the one-label and
#     the empty window;
#   - an ADD press with that category selected, a reading of the unchanged file, one full parse of it, and an
#     addition to a user.ini of 1,000 and 10,000 entries whose density keys are all missing.
#   bench/large-files.sh [runs, default 5]
# Builds through bench/build-release.sh, as run-all.sh does. The large file is dated an hour back and left to settle
# for a few seconds, as any installed file is: a file changed within the last two seconds is read anew at every
# handler.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
. bench/build-release.sh quillet quillet_empty_window quillet_startup_bench quillet_large_files_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build"/bin/*.ini "$work"/
cp "$build/bin/quillet" "$work/quillet"
python3 - "$work/metal.ini" <<'PY'
import sys
n = 1_000_000
with open(sys.argv[1], "w", newline="") as f:
    f.write(f"[Count]\r\nCount={n}\r\n[Name]\r\n")
    f.writelines(f"{i}=Metal alloy number {i}\r\n" for i in range(n))
    f.write("[Density]\r\n")
    f.writelines(f"{i}={2000 + i % 9000}\r\n" for i in range(n))
PY
touch -d '1 hour ago' "$work/metal.ini"
sleep 3

export QT_QPA_PLATFORM=offscreen
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r), metal.ini $(du -m "$work/metal.ini" | cut -f1) MB"
"$build/bin/quillet_startup_bench" "$work/quillet" "$build/bin/quillet_empty_window" "$runs"
echo
"$build/bin/quillet_large_files_bench" "$work" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true 2>/dev/null
