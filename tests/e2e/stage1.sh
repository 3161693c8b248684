#!/usr/bin/env bash
# Starts the calculator in tmux, works the material balance as a person
# would, and leaves with Alt-X.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

e2e_start "$1"
e2e_wait_for "Расчеты"
e2e_wait_for "Ctrl-F5 - Move  F10 - Menu  Alt-X Exit"

# The menu by F10, closed again by Esc.
e2e_keys F10
e2e_wait_for "Расчет 1   Alt-1"
e2e_keys Escape
sleep 0.3
e2e_screen | grep -qF "Alt-1" && e2e_fail "the menu stayed open"

e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
# The focus starts on the group field.
e2e_type "ХТ-31"
e2e_keys Tab
e2e_type "1000"
e2e_keys Tab
e2e_type "10"
e2e_keys Tab
e2e_type "40"
e2e_keys BTab BTab BTab BTab
e2e_type "Иванов И.И."
e2e_keys Enter
e2e_wait_for "750"

line=$(e2e_line_with "Количество выпаренной воды")
case "$line" in *" 750 "*) ;; *) e2e_fail "W not shown: $line" ;; esac
line=$(e2e_line_with "Конечная концентарция")
case "$line" in *"13.3333"*" 20 "*" 40 "*) ;; *) e2e_fail "concentrations: $line" ;; esac

# Esc closes the dialog; Alt-X leaves.
e2e_keys Escape
sleep 0.2
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo "ok"
