#!/usr/bin/env bash
# LINES and COLUMNS do not override the size the terminal reports; they are
# taken where it reports none.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

for side in 5000 100000; do
    E2E_ENV="LINES=$side COLUMNS=$side" e2e_start "$1" "2>errors.txt"
    e2e_wait_for "Alt-X Exit"
    e2e_screen | sed -n 1p | grep -qF "Расчеты" || e2e_fail "menu bar not on line 1"
    e2e_screen | sed -n 25p | grep -qxF " Ctrl-F5 - Move  F10 - Menu  Alt-X Exit" ||
        e2e_fail "status line not on line 25"
    pid=$(e2e_pid)
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    [ "$rss" -lt 200000 ] || e2e_fail "LINES=COLUMNS=$side takes $rss kB"
    e2e_keys M-x
    e2e_expect_exit 0
    [ -s "$E2E_DIR/errors.txt" ] && e2e_fail "said: $(cat "$E2E_DIR/errors.txt")"
    e2e_expect_restored
    e2e_stop
done
E2E_BEFORE="stty rows 0 cols 0" E2E_ENV="LINES=20 COLUMNS=50" e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_screen | sed -n 20p | grep -qxF " Ctrl-F5 - Move  F10 - Menu  Alt-X Exit" ||
    e2e_fail "status line not on line 20 of a terminal without a size"
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
