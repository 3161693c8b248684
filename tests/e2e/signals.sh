#!/usr/bin/env bash
# The terminal is restored when the program is ended by a signal.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

for sig in TERM HUP INT; do
    rm -f "$E2E_DIR/status"
    e2e_start "$1"
    e2e_wait_for "Alt-X Exit"
    e2e_keys M-1
    e2e_wait_for "Фамилия, инициалы"
    pid=$(e2e_pid)
    [ -n "$pid" ] || e2e_fail "no process"
    kill -s "$sig" "$pid"
    code=$((128 + $(kill -l "$sig")))
    e2e_expect_exit "$code"
    e2e_expect_restored
    tmux -L "$E2E_SOCKET" kill-session -t e2e
done
echo ok
