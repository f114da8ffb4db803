#!/usr/bin/env bash
# The computing library never reaches into window code: no file at the top of a subsystem folder includes a header
# from a ui/ folder or from Qt. (The compiler alone would not notice a ui/ header that happens to need no Qt.)
# Within the core, the shapes are geometry only: the item, its booking and its report are the totals', so nothing at
# the top of shapes/ includes a totals/ header.
set -u
cd "$(dirname "$0")/.."
status=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
for folder in app common materials shapes profiles totals sizecalc conversion cutting; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        [ "$file" = app/main.cpp ] && continue
        if grep -nE "${include}(Q[A-Za-z]*|[a-z]+/ui/[^\">]*)[\">]" "$file"; then
            echo "$file: the computing code includes window code" >&2
            status=1
        fi
    done
done
for file in shapes/*.cpp shapes/*.h; do
    [ -e "$file" ] || continue
    if grep -nE "${include}totals/" "$file"; then
        echo "$file: the shapes' geometry includes the totals" >&2
        status=1
    fi
done
# CLP is the cut plan solver's alone (cutting/solver/, a library and module of its own): no other file includes it or
# the solver, except the tests and benchmarks that link the solver directly.
for file in $(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h'); do
    case "$file" in cutting/solver/* | ./cutting/solver/* | tests/* | ./tests/* | bench/* | ./bench/*) continue ;; esac
    if grep -nE "${include}(coin/|Clp|Coin|cutting/solver/)" "$file"; then
        echo "$file: only cutting/solver/ uses CLP" >&2
        status=1
    fi
done
exit $status
