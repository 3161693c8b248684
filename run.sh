#!/usr/bin/env bash
# Builds the calculator and runs it, with the arguments given if any, in the
# folder it was called from. Standard output is the program's alone: the
# set-up and the build write to standard error, and nothing once built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" build >&2
# A first configuration leaves out the tests and benchmarks, whose tools
# only ./test.sh installs; a build that ./test.sh configured keeps them, and
# the build itself configures again when CMakeLists.txt changes.
if [ ! -f "$here/build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$here/build" -G Ninja -DBUILD_TESTING=OFF -DEVAP_BENCH=OFF >&2
fi
# Ninja's lines for a build with nothing to do are left out.
cmake --build "$here/build" --target evaporator 2>&1 |
    { grep --line-buffered -vx -e '\[0/[0-9]*\] Re-checking globbed directories\.\.\.' \
        -e 'ninja: no work to do\.' || true; } >&2
exec "$here/build/evaporator" "$@"
