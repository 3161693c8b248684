#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source of a
# configured build (build/ unless given): the program, the tests and the
# benchmarks, with the headers they include. Any finding fails.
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
run-clang-tidy -quiet -p "$build" -j "${TIDY_JOBS:-6}" "^$root/"
