#!/usr/bin/env bash
# 60,000 mouse presses on the status line without a release, then one
# release: the program neither crashes nor swallows the keys that follow.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

e2e_start "$1"
e2e_wait_for "Alt-X Exit"
# SGR reports, 1-based: presses at column 70 of line 25 (no status item), a
# release there, then Alt-1.
{
    for _ in $(seq 1 60000); do printf '\033[<0;70;25M'; done
    printf '\033[<0;70;25m\0331'
} >"$E2E_DIR/presses"
tmux -L "$E2E_SOCKET" load-buffer "$E2E_DIR/presses"
tmux -L "$E2E_SOCKET" paste-buffer -r -d -t e2e
e2e_wait_for "Фамилия, инициалы"
e2e_expect_taken
e2e_keys Escape
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
