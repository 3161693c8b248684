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
e2e_stop

# On a terminal of 20 columns the bar keeps to one line; Ctrl-C clears it
# (the pane's shell outlives it to tell the status). The sweep is the
# longest there is, so that it is still running when Ctrl-C comes.
E2E_BEFORE="trap : INT" e2e_start "$bin" "--batch plant.toml --sweep stage1.finalConc=20:39.99998:0.00002 --jobs 1 >/dev/null"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 20 -y 10
e2e_wait_for " из 1000000"
sleep 0.3
[ "$(e2e_screen | grep -c .)" = 1 ] || e2e_fail "the bar takes more than one line"
line=$(e2e_line_with " из 1000000")
[[ $line =~ ^[0-9]+\ из\ 1000000$ ]] || e2e_fail "progress line at 20 columns: '$line'"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 44 -y 10
sleep 0.3
line=$(e2e_line_with " из 1000000")
[[ $line =~ ^\[[#.]{5,20}\]\ [0-9]+\ из\ 1000000,\ осталось\ [0-9]+:[0-9]{2}$ ]] ||
    e2e_fail "progress line at 44 columns: '$line'"
e2e_keys C-c
e2e_expect_exit 130
e2e_screen | grep -qF " из " && e2e_fail "the progress bar stayed after Ctrl-C"
echo "ok"
