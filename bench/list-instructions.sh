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
cat >"$work/five.csv" <<'CSV'
sign,category,material,density_kg_m3,shape,family,size,dimensions,unit,quantity
+,Metal & Alloy,"Steel, carbon",,Cube,,,A=100,millimeter,1
-,Metal & Alloy,"Steel, carbon",,Bar_Round,,,Diameter=10; Length=1000,millimeter,2
+,,,7850,Angle,Free-Size,,Height=50; Width=50; Thickness=5; Length=2000,millimeter,3
+,Metal & Alloy,"Steel, carbon",,I-Beam,IJS,100 x 50 x 5 x 7,Length=6,meter,1
+,Liquid,Water,,Tank_Round,,,Diameter (D)=1; Length (L)=2; Level (h)=0.5,meter,1
CSV
"$work/quillet" --weigh "$work/five.csv" --format csv --output "$work/five-exported.csv"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
lines = open(f"{work}/five-exported.csv", newline="").read().split("\r\n")
header, body = lines[0], [line for line in lines[1:] if line and not line.startswith("Total")]
for n in (10, 10010):
    with open(f"{work}/exported-{n}.csv", "w", newline="") as f:
        f.write(header + "\r\n")
        for i in range(n):
            row = body[i % len(body)]
            f.write(f"{i + 1}{row[row.index(','):]}\r\n")
PY
for format in report csv; do
    declare -A count
    for n in 10 10010; do
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$n" "$work/quillet" --weigh \
            "$work/exported-$n.csv" --format "$format" --output "$work/out.txt" 2>/dev/null
        count[$n]=$(awk '/^summary:/ {print $2; exit}' "$work/callgrind.$n")
    done
    echo "--format $format: $(((count[10010] - count[10]) / 10000)) instructions a row"
done
