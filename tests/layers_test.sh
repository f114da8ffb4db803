#!/usr/bin/env bash
# The layers of the tree, checked from the include lines.
# - The computing library never reaches into window code: no file at the top of a subsystem folder includes a header
#   from a ui/ folder or from Qt. (The compiler alone would not notice a ui/ header that happens to need no Qt.)
# - The computing folders stand on floors: each includes only folders on floors below its own, never one beside it
#   or above. So the units know nothing of shapes, the shapes are geometry and know nothing of items, an item knows
#   nothing of the totals it is booked into, and the totals nothing of the lists that are booked into them.
set -u
cd "$(dirname "$0")/.."
status=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'

# Floor by floor, from the ground up; folders on one line share a floor.
floors=(
    "common"
    "units"
    "materials shapes profiles"
    "prices"
    "items"
    "totals"
    "lists sizecalc conversion cutting"
    "app"
)

declare -A floor_of
for i in "${!floors[@]}"; do
    for folder in ${floors[$i]}; do
        floor_of[$folder]=$i
    done
done

for folder in "${!floor_of[@]}"; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] || continue
        [ "$file" = app/main.cpp ] && continue
        if grep -nE "${include}(Q[A-Za-z]*|[a-z]+/ui/[^\">]*)[\">]" "$file"; then
            echo "$file: the computing code includes window code" >&2
            status=1
        fi
        while IFS= read -r used; do
            [ "$used" = "$folder" ] && continue
            if [ -z "${floor_of[$used]+set}" ]; then
                continue
            fi
            if [ "${floor_of[$used]}" -ge "${floor_of[$folder]}" ]; then
                echo "$file: $folder/ (floor $((floor_of[$folder] + 1))) includes $used/ (floor $((floor_of[$used] + 1)))" >&2
                status=1
            fi
        done < <(grep -oE "${include}[a-z]+/" "$file" | sed -E 's/.*[<"]//; s#/$##' | sort -u)
    done
done

# Every computing folder of the build stands on a floor.
for folder in $(sed -nE 's/^set\(QUILLET_SUBSYSTEMS (.*)\)$/\1/p' cmake/CoreSources.cmake); do
    if [ -z "${floor_of[$folder]+set}" ]; then
        echo "cmake/CoreSources.cmake: $folder/ stands on no floor of tests/layers_test.sh" >&2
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
