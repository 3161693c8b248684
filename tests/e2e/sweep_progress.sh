#!/usr/bin/env bash
# A sweep that takes more than a second shows a progress bar on a terminal
# standard error, and clears it at the end; the rows go to standard output.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
bin=$1

"$bin" --template >"$E2E_DIR/plant.toml"
e2e_start "$bin" "--batch plant.toml --sweep stage1.finalConc=20:40:0.0001 --jobs 1 >rows.csv"
e2e_wait_for " из 200001, "
line=$(e2e_line_with " из 200001, ")
[[ $line =~ ^\[[#.]{20}\]\ [0-9]+\ из\ 200001,\ [0-9]+\ точек/с,\ осталось\ [0-9]+:[0-9]{2}$ ]] ||
    e2e_fail "progress line: '$line'"
for _ in $(seq 1 1200); do
    [ -s "$E2E_DIR/status" ] && break
    sleep 0.1
done
e2e_expect_exit 0
e2e_screen | grep -qF "точек/с" && e2e_fail "the progress bar stayed"
[ "$(wc -l <"$E2E_DIR/rows.csv")" = 200002 ] || e2e_fail "rows: $(wc -l <"$E2E_DIR/rows.csv")"
echo "ok"
