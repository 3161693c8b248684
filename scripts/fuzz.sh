#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds
# (default 60) from its seed corpus in fuzz/corpus/<target>/. Inputs that
# break a target are kept in <build>/findings/ and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(key_decoder number_format numeric_field stages app plant_file)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEVAP_FUZZ=ON -DEVAP_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j6
build=$(cd "$build" && pwd)  # absolute, given either way
findings="$build/findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for target in "${targets[@]}"; do
    # The application prints into PRN in its working directory.
    mkdir -p "$work/$target/corpus"
    cp "fuzz/corpus/$target/"* "$work/$target/corpus/"
    echo "== fuzz_$target, $seconds s"
    (cd "$work/$target" &&
        "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$findings/$target-" corpus 2>log.txt) || {
        tail -n 40 "$work/$target/log.txt"
        echo "fuzz_$target found a fault; the input is in $findings" >&2
        exit 1
    }
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$work/$target/log.txt"
done
