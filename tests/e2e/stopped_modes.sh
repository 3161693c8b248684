#!/usr/bin/env bash
# Tty modes changed at the shell while the program is stopped are the ones it
# gives back when it ends. Run under dash, which leaves the modes to the
# program (bash puts its own back after every job).
set -euo pipefail
. "$(dirname "$0")/lib.bash"

tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$E2E_DIR' && env -i PATH='$PATH' HOME='$E2E_DIR' PS1='$ ' LANG=C.UTF-8 TERM=xterm-256color dash -i"
e2e_wait_for '$'
e2e_type "'$1'; echo \$? > status"
e2e_keys Enter
e2e_wait_for "Alt-X Exit"
e2e_expect_tty_modes -icanon
pid=$(e2e_pid)
[ -n "$pid" ] || e2e_fail "no process"

kill -s TSTP "$pid"
e2e_wait_for "Stopped"
e2e_expect_tty_modes ixon icanon
rm -f "$E2E_DIR/status"  # the shell's word on the stop
e2e_type "stty -ixon"
e2e_keys Enter
e2e_type "fg; echo \$? > status"
e2e_keys Enter
e2e_wait_for "Alt-X Exit"
e2e_expect_tty_modes -icanon
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
e2e_expect_tty_modes -ixon
echo ok
