#!/usr/bin/env bash
# Instructions a row of a weighed list, the program's start left out: callgrind counts quillet --weigh of 10 and of
# 10,010 rows of the exported list (the five rows of bench/large-lists.sh, repeated and renumbered), as the report and
# as --format csv, and prints the difference divided by 10,000. Deterministic, so a change of a few tenths of a per
# cent shows, where wall times on a shared machine do not.
#   bench/list-instructions.sh
# Builds through bench/build-release.sh, as run-all.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/build-release.sh quillet
quillet_ensure_deps valgrind

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build"/bin/*.ini "$work/"
cp "$build/bin/quillet" "$work/quillet"
. bench/exported-lists.sh
quillet_exported_lists 10 10010
for format in report csv; do
    declare -A count
    for n in 10 10010; do
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$n" "$work/quillet" --weigh \
            "$work/exported-$n.csv" --format "$format" --output "$work/out.txt" 2>/dev/null
        count[$n]=$(awk '/^summary:/ {print $2; exit}' "$work/callgrind.$n")
    done
    echo "--format $format: $(((count[10010] - count[10]) / 10000)) instructions a row"
done
