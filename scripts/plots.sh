#!/usr/bin/env bash
# Regenerates the pictures and the table the README shows: the plot of the
# template (docs/template-plot.svg), and a sweep of it with its CSV
# (docs/template-sweep.csv) and its plot (docs/template-sweep.svg). Builds
# the program in build/ (or BUILD_DIR) first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake --build "$build" --target evaporator
bin=$build/evaporator
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$bin" --template >"$tmp/plant.toml"
# Converged designs only (--iterate): a first approximation whose surfaces do
# not agree would be drawn hollow.
"$bin" --batch "$tmp/plant.toml" --iterate --report /dev/null --plot docs/template-plot.svg \
    >/dev/null 2>&1
"$bin" --batch "$tmp/plant.toml" --iterate --sweep stage1.finalConc=20:40:5 \
    --sweep stage2.heatingSteamTemp=150,158.1 --plot docs/template-sweep.svg >docs/template-sweep.csv
