#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the program's sources with
# the compile commands of a configured build (build/ unless given) and fails
# on any finding. Tests and benchmarks are left out: their findings were
# idioms (a store to a volatile that forces a computation, the benchmark
# loop variable), and leaving them out halves the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if ! command -v run-clang-tidy >/dev/null; then
    echo "tidy: run-clang-tidy not found (scripts/setup.sh installs clang-tidy)" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json missing; configure the build first" >&2
    exit 1
fi
root=$(pwd -P | sed 's/[][\.*^$+?(){}|]/\\&/g')
run-clang-tidy -quiet -p "$build" -j "${TIDY_JOBS:-6}" "^$root/(?!tests/|bench/)"
