#!/usr/bin/env bash
# The computing library never reaches into window code: no file at the top of a subsystem folder includes a header
# from a ui/ folder or from Qt. (The compiler alone would not notice a ui/ header that happens to need no Qt.)
set -u
cd "$(dirname "$0")/.."
status=0
for folder in app common materials shapes profiles totals sizecalc conversion; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        [ "$file" = app/main.cpp ] && continue
        if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]*|[a-z]+/ui/[^">]*)[">]' "$file"; then
            echo "$file: the computing code includes window code" >&2
            status=1
        fi
    done
done
exit $status
