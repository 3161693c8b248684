#!/usr/bin/env bash
# The terminal is restored when the program is ended by a signal: every
# signal whose default action ends a process.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

for sig in TERM HUP INT QUIT PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF RTMIN; do
    e2e_start "$1"
    e2e_wait_for "Alt-X Exit"
    e2e_keys M-1
    e2e_wait_for "Фамилия, инициалы"
    e2e_expect_taken
    pid=$(e2e_pid)
    [ -n "$pid" ] || e2e_fail "no process"
    kill -s "$sig" "$pid"
    code=$((128 + $(kill -l "$sig")))
    e2e_expect_exit "$code"
    e2e_expect_restored
    e2e_stop
done
echo ok
