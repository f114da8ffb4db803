#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + ASan + UBSan) and runs each for a bounded time or number of runs.
#   tests/fuzz/run-fuzzers.sh [seconds per target, default 60] [target ...]
#   tests/fuzz/run-fuzzers.sh --runs N [target ...]      (CI: N inputs per target, over the stored cases only)
# Targets: parse_decimal format_number key_file items_csv item_list price_list command_line settings (all by
# default). The corpora grow in build-fuzz/corpus/<target>, seeded from the stored regression cases
# (tests/data/fuzz/<target>) and, for key files and item lists, the shipped category files and the test lists; with
# --runs the corpus is made afresh from those seeds alone, so that every run starts from the same place. A finding
# is written to build-fuzz/findings/<target>/ and makes the script fail: keep it as a regression case by copying it
# into tests/data/fuzz/<target>/ once fixed (the core tests replay those, and the window tests those of command_line
# and settings).
set -euo pipefail
cd "$(dirname "$0")/../.."
limit=(-max_total_time="${1:-60}")
what="${1:-60}s"
if [ "${1:-}" = --runs ]; then
    limit=(-runs="$2")
    what="$2 runs"
    shift 2
else
    shift || true
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parse_decimal format_number key_file items_csv item_list price_list command_line settings)
build="${QUILLET_FUZZ_BUILD:-build-fuzz}"
. scripts/ensure-deps.sh
quillet_ensure_deps clang libclang-rt-dev
cxx="${CXX_FUZZ:-$(command -v clang++ || command -v clang++-14)}"

cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" >/dev/null

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    [ "${limit[0]%%=*}" = -runs ] && rm -rf "$corpus"
    mkdir -p "$corpus" "$findings"
    [ -d "tests/data/fuzz/$target" ] && cp -n tests/data/fuzz/"$target"/* "$corpus"/ 2>/dev/null || true
    if [ "$target" = key_file ]; then
        # Real files with a write that replaces a key, adds one to a section and adds a section.
        for f in data/*.ini; do
            printf 'Name\0%s\0Seed\0' 0 | cat - "$f" > "$corpus/seed-replace-$(basename "$f")"
            printf 'density\0%s\0%s\0' 999 1.5 | cat - "$f" > "$corpus/seed-add-$(basename "$f")"
            printf 'Other\0%s\0%s\0' Key Value | cat - "$f" > "$corpus/seed-section-$(basename "$f")"
        done
    fi
    case "$target" in items_csv | item_list) cp tests/data/items_*.csv "$corpus"/ ;; esac
    case "$target" in
        key_file) max_len=16384 ;;
        *) max_len=4096 ;;
    esac
    echo "== $target: $what" >&2
    if ! "$build/fuzz_$target" "$corpus" "${limit[@]}" -max_len="$max_len" -timeout=10 \
            -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 >"$build/$target.log" 2>&1; then
        echo "FAILED $target: see $build/$target.log and $findings/" >&2
        tail -n 40 "$build/$target.log" >&2
        status=1
    else
        grep -E "^stat::number_of_executed_units|^Done" "$build/$target.log" >&2 || true
        echo "ok $target" >&2
    fi
done
exit $status
