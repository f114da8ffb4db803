# Sourced by the benchmark scripts: the exported list they weigh, in $work. The five rows of the import benchmark
# (cube, round bar, free-size angle, standard-size I-beam, round tank) weighed with --format csv by "$work/quillet",
# then repeated and renumbered into exported-N.csv for each N given.
#   quillet_exported_lists N...
quillet_exported_lists() {
    cat >"$work/five.csv" <<'CSV'
sign,category,material,density_kg_m3,shape,family,size,dimensions,unit,quantity
+,Metal & Alloy,"Steel, carbon",,Cube,,,A=100,millimeter,1
-,Metal & Alloy,"Steel, carbon",,Bar_Round,,,Diameter=10; Length=1000,millimeter,2
+,,,7850,Angle,Free-Size,,Height=50; Width=50; Thickness=5; Length=2000,millimeter,3
+,Metal & Alloy,"Steel, carbon",,I-Beam,IJS,100 x 50 x 5 x 7,Length=6,meter,1
+,Liquid,Water,,Tank_Round,,,Diameter (D)=1; Length (L)=2; Level (h)=0.5,meter,1
CSV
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
