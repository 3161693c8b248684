#!/usr/bin/env bash
# Builds everything and runs every test, the real-terminal ones included.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DEVAP_WERROR=ON -DBUILD_TESTING=ON -DEVAP_BENCH=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure
