#!/usr/bin/env bash
# Builds the calculator and starts it (with the arguments given, if any).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
# A first configuration leaves out the tests and benchmarks, whose tools
# only ./test.sh installs; a build that ./test.sh configured keeps them.
first=()
[ -f build/CMakeCache.txt ] || first=(-DBUILD_TESTING=OFF -DEVAP_BENCH=OFF)
cmake -S . -B build -G Ninja "${first[@]}" >/dev/null
cmake --build build --target evaporator
exec build/evaporator "$@"
