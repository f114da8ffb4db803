#!/usr/bin/env bash
# The shipped manual data/QUILLET.html is what resources/manual/build_manual.py makes from today's shape and profile
# tables, and it names the build's version. When this fails, run the generator and commit its output.
set -euo pipefail
source_dir="$1"
version="$2"
generated="$(mktemp)"
trap 'rm -f "$generated"' EXIT
python3 "$source_dir/resources/manual/build_manual.py" --root "$source_dir" --output "$generated" >/dev/null
if ! cmp -s "$generated" "$source_dir/data/QUILLET.html"; then
    diff -u "$source_dir/data/QUILLET.html" "$generated" | head -40 >&2
    echo "FAIL: data/QUILLET.html is not what resources/manual/build_manual.py writes today" >&2
    exit 1
fi
grep -qF "<h1>Quillet $version</h1>" "$generated" || { echo "FAIL: the manual does not name version $version" >&2; exit 1; }
echo "manual: in step with the tables and version $version"
