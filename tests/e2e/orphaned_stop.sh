#!/usr/bin/env bash
# Started straight in a terminal pane, with no shell that could continue it,
# the program cannot be stopped (the kernel discards the stop): SIGTSTP
# leaves the terminal set up and the program at work.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

# The pane runs the program itself: it leads a session of its own.
tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR" \
    env LANG=C.UTF-8 LC_ALL= TERM=xterm-256color "$1"
tmux -L "$E2E_SOCKET" set-option -t e2e remain-on-exit on
e2e_wait_for "Alt-X Exit"
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
pid=$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')
[ "$(ps -o comm= -p "$pid")" = evaporator ] || e2e_fail "the pane does not run the program itself"

kill -s TSTP "$pid"
sleep 0.5
[[ "$(ps -o stat= -p "$pid")" != T* ]] || e2e_fail "the program stopped"
e2e_expect_taken
e2e_expect_tty_modes -icanon -echo -isig
e2e_screen | grep -qF "Фамилия, инициалы" || e2e_fail "the dialog is no longer shown"

# Still at work.
e2e_keys Escape
e2e_wait_gone "Фамилия, инициалы"
e2e_keys M-x
# The exit status: tmux's once it has collected the process, or the one
# the kernel keeps for a process not yet collected (the last field of
# /proc/PID/stat, the wait status).
st=
for _ in $(seq 1 100); do
    st=$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_dead_status}')
    [ -n "$st" ] && break
    if [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ]; then
        # tmux may collect it meanwhile: then its status comes next round.
        wait_status=$(awk '{ print $NF }' "/proc/$pid/stat" 2>/dev/null) || continue
        # Exit status 0 and no signal: a wait status of 0.
        [ "$wait_status" = 0 ] && st=0 || st="wait status $wait_status"
        break
    fi
    sleep 0.1
done
[ "$st" = 0 ] || e2e_fail "the program did not exit with status 0 (status: ${st:-none})"
echo ok
