#!/usr/bin/env bash
# Stopped by SIGTSTP from an interactive shell, the program gives the terminal
# back (main screen, mouse off, cursor on, sane modes); after fg it takes it
# again at the size the terminal has by then. Ctrl-Z typed is an ordinary key.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

state_of() { ps -o stat= -p "$1" | tr -d ' '; }
wait_state() {
    local i
    for i in $(seq 1 100); do
        [[ "$(state_of "$1")" == $2* ]] && return 0
        sleep 0.1
    done
    e2e_fail "process $1 not in state $2 (is $(state_of "$1"))"
}

e2e_start_shell
e2e_wait_for '$'
e2e_type "'$1'; echo \$? > status"
e2e_keys Enter
e2e_wait_for "Alt-X Exit"
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
pid=$(e2e_pid)
[ -n "$pid" ] || e2e_fail "no process"

# Ctrl-Z is a key in raw mode: nothing stops.
e2e_keys C-z
sleep 0.3
[[ "$(state_of "$pid")" != T* ]] || e2e_fail "Ctrl-Z stopped the program"
e2e_expect_taken

kill -s TSTP "$pid"
wait_state "$pid" T
e2e_wait_for "Stopped"
e2e_expect_restored
rm -f "$E2E_DIR/status"  # the shell's word on the stop

# Resized while stopped.
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 100 -y 30
e2e_type "fg; echo \$? > status"
e2e_keys Enter
wait_state "$pid" S
e2e_wait_for "Фамилия, инициалы"
e2e_expect_taken
e2e_expect_tty_modes -icanon -echo -isig
[ "$(e2e_screen | wc -l)" = 30 ] || e2e_fail "screen is not 30 lines"
e2e_screen | sed -n 30p | grep -qF "Ctrl-F5 - Move  F10 - Menu  Alt-X Exit" ||
    e2e_fail "status line not on line 30 after fg"
e2e_screen | sed -n 1p | grep -qF "Расчеты" || e2e_fail "menu bar not redrawn"

e2e_keys Escape
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
