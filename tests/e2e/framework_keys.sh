#!/usr/bin/env bash
# The framework's keys and clicks in a real terminal: the WordStar keys of an
# input line, a refused "Задано" clicked by mouse, clicks during a Ctrl-F5
# move, Home and End in the menu, and command keys and status items while
# the menu is open.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"

# The focus starts in "Группа": 123, Home, Del, End, 4 -> 234; Left,
# Backspace -> 24; Home, Ins, 9 -> 94 (overwrite); Right twice, Ins, 5 -> 945.
e2e_type "123"
e2e_keys C-a C-g C-f
e2e_type "4"
e2e_keys C-s C-h C-a C-v
e2e_type "9"
e2e_keys C-d C-d C-v
e2e_type "5"
e2e_wait_for "Группа  945 "

# "Задано" clicked with the other fields empty is refused; the next key
# still goes to the field (it replaces the selected text).
e2e_click_on "Задано"
e2e_wait_for "Error"
e2e_keys Enter
e2e_wait_gone "Error"
e2e_type "7"
e2e_wait_for "Группа  7 "

# During a Ctrl-F5 move a click on "Задано" is dropped; Enter ends the move
# and runs nothing: had it run "Задано", Esc would close only the message
# box and the dialog would stay.
e2e_keys C-F5 Right
e2e_wait_for "░░░┌─[■]─"  # the frame of a window on the move
e2e_click_on "Задано"
e2e_keys Right Enter
e2e_wait_for "░░░░╔═[■]═"
e2e_keys Escape
e2e_wait_gone "Фамилия, инициалы"

# Home and End in the menu: Home, Enter opens stage 1; End, Enter is "Exit".
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_keys End Home Enter
e2e_wait_for "Фамилия, инициалы"
e2e_keys Escape
e2e_wait_gone "Фамилия, инициалы"
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_keys End Enter
e2e_expect_exit 0
e2e_stop

# While the menu is open: Alt-P closes it and prints (the printer prompt).
e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_keys M-p
e2e_wait_for "Подготовьте принтер"
e2e_screen | grep -qF "Alt-1" && e2e_fail "the menu stayed open under the prompt"
e2e_keys Escape
e2e_wait_gone "Подготовьте принтер"
# Alt-X ends the program.
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_keys M-x
e2e_expect_exit 0
e2e_stop

# A click on the status line's "Alt-X Exit" while the menu is open.
e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_click_on "Alt-X Exit"
e2e_expect_exit 0
e2e_expect_restored
echo "ok"
