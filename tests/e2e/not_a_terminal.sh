#!/usr/bin/env bash
# Standard input or output not a terminal: one line on standard error, exit
# status 1, the terminal untouched. With standard error closed the program
# runs, and its own descriptors stay above 2.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

# The exit status is checked unless the program runs in a pipeline, whose
# status is the last command's.
check_refused() {
    local redirect=$1 message=$2 status=${3:-}
    rm -f "$E2E_DIR/errors.txt"
    e2e_start "$BIN" "$redirect"
    for _ in $(seq 1 100); do
        [ -s "$E2E_DIR/status" ] && break
        sleep 0.1
    done
    [ -z "$status" ] || e2e_expect_exit "$status"
    [ "$(cat "$E2E_DIR/errors.txt")" = "evaporator: $message" ] ||
        e2e_fail "[$redirect] said '$(cat "$E2E_DIR/errors.txt")'"
    e2e_screen | grep -qF "Alt-X" && e2e_fail "[$redirect] drew its screen"
    e2e_expect_restored
    e2e_stop
}

BIN=$1
check_refused "</dev/null 2>errors.txt" "standard input is not a terminal" 1
check_refused "<&- 2>errors.txt" "standard input is not a terminal" 1
check_refused ">/dev/null 2>errors.txt" "standard output is not a terminal" 1
check_refused "2>errors.txt | head -c 3000 >out.txt" "standard output is not a terminal"
[ -s "$E2E_DIR/out.txt" ] && e2e_fail "the program wrote into the pipe"

e2e_start "$BIN" "2>&-"
e2e_wait_for "Alt-X Exit"
pid=$(e2e_pid)
[ -n "$pid" ] || e2e_fail "no process"
[[ "$(readlink "/proc/$pid/fd/0")" == /dev/pts/* ]] || e2e_fail "descriptor 0 is not the terminal"
[[ "$(readlink "/proc/$pid/fd/1")" == /dev/pts/* ]] || e2e_fail "descriptor 1 is not the terminal"
[ -e "/proc/$pid/fd/2" ] && e2e_fail "descriptor 2 was taken: $(readlink "/proc/$pid/fd/2")"
ls /proc/$pid/fd | grep -qxE '[3-9]|[1-9][0-9]+' || e2e_fail "no descriptor above 2"
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
