#!/usr/bin/env bash
# A pipe named PRN without a reader: printing says the printer is not ready
# instead of freezing; with a reader the report goes through it.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

mkfifo "$E2E_DIR/PRN"
e2e_start "$1"
e2e_wait_for "Alt-X Exit"
e2e_keys M-p
e2e_wait_for "Подготовьте принтер к работе"
e2e_keys Enter
e2e_wait_for "Принтер не готов."
e2e_wait_for "Проверьте и повторите операцию"
e2e_keys Enter

cat "$E2E_DIR/PRN" >"$E2E_DIR/report" &
reader=$!
# The reader waits in open for a writer.
for _ in $(seq 1 100); do
    [ "$(cat /proc/$reader/wchan 2>/dev/null)" = wait_for_partner ] && break
    sleep 0.05
done
e2e_keys M-p
e2e_wait_for "Подготовьте принтер к работе"
e2e_keys Enter
wait "$reader"
[ "$(wc -l <"$E2E_DIR/report")" = 213 ] || e2e_fail "report through the pipe is not 213 lines"
head -c 40 "$E2E_DIR/report" | iconv -f CP866 -t UTF-8 | grep -qF "Расчет 1 / Данные." ||
    e2e_fail "report does not begin with stage 1"
e2e_screen | grep -qF "Принтер не готов." && e2e_fail "the printer was reported not ready"

e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
