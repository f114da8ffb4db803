# Sourced by the benchmark scripts: the exported list they weigh, in $work. The five rows of bench/five-items.csv
# (cube, round bar, free-size angle, standard-size I-beam, round tank), which the import and report benchmarks book
# too, weighed with --format csv by "$work/quillet", then repeated and renumbered into exported-N.csv for each N given.
#   quillet_exported_lists N...
quillet_exported_lists() {
    cp bench/five-items.csv "$work/five.csv"
    "$work/quillet" --weigh "$work/five.csv" --format csv --output "$work/five-exported.csv"
    python3 - "$work" "$@" <<'PY'
import sys
work = sys.argv[1]
lines = open(f"{work}/five-exported.csv", newline="").read().split("\r\n")
header, body = lines[0], [line for line in lines[1:] if line and not line.startswith("Total")]
for n in map(int, sys.argv[2:]):
    with open(f"{work}/exported-{n}.csv", "w", newline="") as f:
        f.write(header + "\r\n")
        for i in range(n):
            row = body[i % len(body)]
            f.write(f"{i + 1}{row[row.index(','):]}\r\n")
PY
}
