#!/usr/bin/env bash
# Builds the calculator and starts it (with the arguments given, if any).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target evaporator
exec build/evaporator "$@"
