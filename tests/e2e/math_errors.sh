#!/usr/bin/env bash
# A math-library error writes "pow: DOMAIN error" to standard error: at once
# when standard error is a file, and only after the terminal is restored when
# it is the terminal the program draws on.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

# Stages 2 and 4 put the heating-steam temperatures inside the table; stage 6
# then gets a negative viscosity, a power of which has no real value.
work_through() {
    e2e_wait_for "Alt-X Exit"
    e2e_keys M-2
    e2e_wait_for "Темп. втор. пара"
    e2e_keys BTab
    for v in 180 60 1 1 1 2 3 5; do e2e_type "$v"; e2e_keys Tab; done
    e2e_keys Enter
    e2e_wait_for "Расчет 2/Результаты"
    e2e_keys Escape
    sleep 0.2
    e2e_keys M-4
    e2e_wait_for "теплоперед."
    e2e_keys BTab
    for v in 143 104 62 1 1 1 1 1 1; do e2e_type "$v"; e2e_keys Tab; done
    e2e_keys Enter
    e2e_wait_for "Расчет 4/Результаты"
    e2e_keys Escape
    sleep 0.2
    e2e_keys M-6
    e2e_wait_for "Толщина накипи"
    e2e_keys BTab
    for v in 1 1 1 2000000 2000000 2000000 -0.001 -0.001 -0.001 0.6 0.6 0.6 \
             0.07 0.07 0.07 0.0005 0.002 2 46.5; do
        e2e_type "$v"
        e2e_keys Tab
    done
    e2e_keys Enter
    e2e_wait_for "Произошла ошибка в вычисляниях."
}

# Standard error to a file.
e2e_start "$1" "2>errors.txt"
work_through
grep -qx "pow: DOMAIN error" "$E2E_DIR/errors.txt" || e2e_fail "no error line in the file while running"
e2e_keys Enter
sleep 0.2
e2e_keys Escape
sleep 0.2
e2e_keys M-x
e2e_expect_exit 0
tmux -L "$E2E_SOCKET" kill-session -t e2e

# Standard error on the terminal.
rm -f "$E2E_DIR/status"
e2e_start "$1"
work_through
e2e_screen | grep -qF "pow:" && e2e_fail "an error line scribbled over the screen"
e2e_keys Enter
sleep 0.2
e2e_keys Escape
sleep 0.2
e2e_keys M-x
e2e_expect_exit 0
e2e_wait_for "pow: DOMAIN error"
echo ok
