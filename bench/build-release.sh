# Sourced by the benchmark scripts: installs what they need beyond the build (libbenchmark-dev, python3 for the
# tables) as the build scripts do, then builds the named targets in Release, in build-bench/, and sets $build.
#   . bench/build-release.sh TARGET...
build=build-bench
. scripts/ensure-deps.sh
quillet_ensure_deps libbenchmark-dev python3

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF -DQUILLET_BUILD_BENCH=ON \
    >/dev/null
cmake --build "$build" --target "$@" quillet_data >/dev/null
