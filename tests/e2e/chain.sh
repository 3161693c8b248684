#!/usr/bin/env bash
# Works through all seven stages in a real terminal, reads the results off
# each results dialog, prints the report with Alt-P and checks the PRN file.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

# Types the values into the fields of an input dialog whose focus is on its
# second field, then presses "Задано" and waits for the results dialog.
give() {
    local title=$1
    shift
    e2e_keys BTab
    for v in "$@"; do
        e2e_type "$v"
        e2e_keys Tab
    done
    e2e_keys Enter
    e2e_wait_for "$title"
}

# The screen line holding the label must show the value.
expect_line() {
    local label=$1 value=$2 line
    line=$(e2e_line_with "$label")
    case "$line" in *"$value"*) ;; *) e2e_fail "'$label' line lacks $value: $line" ;; esac
}

e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
e2e_type "ХТ-31"; e2e_keys Tab
e2e_type "10000"; e2e_keys Tab
e2e_type "10"; e2e_keys Tab
e2e_type "40"
e2e_keys BTab BTab BTab BTab
e2e_type "Иванов И.И."
e2e_keys Enter
e2e_wait_for "7500"
e2e_keys Tab Tab Tab Tab Tab Tab Enter   # "Продолж"
e2e_wait_for "Расчет 2"

give "Расчет 2/Результаты" 180 60 1 1 1 2 3 5
expect_line "Корпус 1   180" "142.333"
expect_line "Корпус 3   66" "35.6667"
e2e_keys Enter

e2e_wait_for "Длина греющих трубок"
give "Расчет 3/Результаты" 2020 2150 2300 4.6 1.8 0.25 900 950 985 1100 1150 1250 4
expect_line "Суммарная температурная депрессия" "9.88566"
e2e_keys Enter

e2e_wait_for "теплоперед."
give "Расчет 4/Результаты" 152 119 72 1000 900 800 2000 1500 1000
expect_line "Корпус 1  180" "149.115"
expect_line "Суммарная полезная" "70.1143"
e2e_keys Enter

e2e_wait_for "Т/емкость р-ра в 1 корп."
give "Результаты расчета 5" 2790 2760 2730 755 620 525 0 0 0 0 2760 2730 2610 3.8 3.6 3.2 3.9 1.03
expect_line "Расход греющего" "2372.39"
expect_line "Корпус 1     2216.87" "12.8483"
e2e_keys Enter

e2e_wait_for "Толщина накипи"
give "Расчет 6/Результаты" 2.5 1.2 0.25 2100000 2200000 2300000 0.0005 0.0008 0.002 \
    0.6 0.6 0.6 0.07 0.07 0.07 0.0005 0.002 2 46.5
expect_line "29523.7" "29218.5"
expect_line "1594.68" "Корпус 1"
e2e_keys Enter

e2e_wait_for "Нар. диам. гр. трубок"
e2e_keys BTab
e2e_type "0.038"
e2e_keys Enter
e2e_wait_for "Количество греющих трубок"
expect_line "Количество греющих трубок" "0.104503"
e2e_keys Enter   # "Продолжение " ends the chain
sleep 0.3
e2e_screen | grep -qF "Расчет 7" && e2e_fail "the chain did not end after stage 7"

# The report.
e2e_keys M-p
e2e_wait_for "Подготовьте принтер к работе и нажмите ввод"
e2e_keys Enter
for i in $(seq 1 50); do [ -s "$E2E_DIR/PRN" ] && break; sleep 0.1; done
sleep 0.3
e2e_keys M-x
e2e_expect_exit 0

prn="$E2E_DIR/PRN"
[ -f "$prn" ] || e2e_fail "no PRN file"
[ "$(tr -cd '\n' < "$prn" | wc -c)" -eq 213 ] || e2e_fail "PRN has $(tr -cd '\n' < "$prn" | wc -c) line feeds"
! grep -q $'\r' "$prn" || e2e_fail "PRN holds a carriage return"
iconv -f CP866 -t UTF-8 "$prn" > "$E2E_DIR/report.txt"
diff -u "$(dirname "$0")/chain_report.txt" "$E2E_DIR/report.txt" || e2e_fail "the report differs"
echo ok
