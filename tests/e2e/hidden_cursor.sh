#!/usr/bin/env bash
# A terminal that cannot hide the cursor (vt100 has no civis) shows it where
# drawing ended: just after the last cell that changed, or in the bottom
# right corner after a whole screen.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

# The pane's cursor as "x,y" (0-based) and whether it is shown.
cursor() { tmux -L "$E2E_SOCKET" display -p -t e2e '#{cursor_x},#{cursor_y} #{cursor_flag}'; }

expect_cursor() {
    local want=$1 got i
    for i in $(seq 1 50); do
        got=$(cursor)
        [ "$got" = "$want 1" ] && return 0
        sleep 0.1
    done
    e2e_fail "$2: cursor at $got, expected $want"
}

E2E_ENV="TERM=vt100" e2e_start "$1"
e2e_wait_for "Alt-X Exit"
expect_cursor 79,24 "the first screen"
e2e_keys F10 Down
e2e_wait_for "Alt-P"
expect_cursor 20,3 "the second menu item selected"
e2e_keys Escape Escape M-1
e2e_wait_for "Фамилия, инициалы"
expect_cursor 64,4 "the focused group field"
e2e_keys Tab Tab Tab Tab Tab
expect_cursor 74,10 "the focus moved on to a button"
e2e_keys Escape
e2e_wait_gone "Фамилия, инициалы"
e2e_keys M-x
e2e_expect_exit 0
echo ok
