#!/usr/bin/env bash
# The interactive program opened on a plant file: the file's texts in the
# fields, "auto" values filled as their dialog opens, the report the same as
# --batch's, and what was typed written back into the file in place at
# Alt-X, a hang-up, SIGTERM and SIGINT; a file changed meanwhile, a file
# refused, and --read-only.
set -euo pipefail
. "$(dirname "$0")/lib.bash"
bin=$1
cd "$E2E_DIR"

# Starts the program on the file (and options) given.
open_file() { e2e_start "$bin" "$* 2>errors.txt"; e2e_wait_for "Alt-X Exit"; }

# Runs stages 1 to 7 with Enter in every dialog, then prints the report.
run_all_and_print() {
    e2e_keys M-1
    e2e_wait_for "Фамилия, инициалы"
    e2e_keys Enter
    e2e_wait_for "6666.67"
    e2e_click_on "Продолж"
    local wait
    for wait in "Расчет 2/Результаты" "Длина греющих трубок" "Расчет 3/Результаты" \
        "теплоперед." "Расчет 4/Результаты" "Т/емкость р-ра в 1 корп." \
        "Результаты расчета 5" "Толщина накипи" "Расчет 6/Результаты" \
        "Нар. диам. гр. трубок" "Количество греющих трубок"; do
        e2e_keys Enter
        e2e_wait_for "$wait"
    done
    e2e_keys Enter
    e2e_wait_gone "Количество греющих трубок"
    rm -f PRN
    e2e_keys M-p
    e2e_wait_for "Подготовьте принтер к работе и нажмите ввод"
    e2e_keys Enter
    for _ in $(seq 1 50); do [ -s PRN ] && break; sleep 0.1; done
    [ -s PRN ] || e2e_fail "no report"
}

# The lines of diff between the file as it was and as it is.
changed_lines() { diff "$1" "$2" | grep '^[<>]' || true; }

# Waits until the process has gone.
wait_gone() {
    for _ in $(seq 1 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    e2e_fail "the program did not end"
}

# Both templates: every stage run with Enter gives --batch's report, and a
# file in which nothing was typed is not written.
"$bin" --template > plain.toml
"$bin" --template=auto > auto.toml
for file in plain.toml auto.toml; do
    cp "$file" "before-$file"
    open_file "$file"
    run_all_and_print
    e2e_keys M-x
    e2e_expect_exit 0
    e2e_stop
    "$bin" --batch "before-$file" --report batch.prn > /dev/null
    cmp -s PRN batch.prn || e2e_fail "$file: the report differs from --batch's"
    cmp -s "$file" "before-$file" || e2e_fail "$file: written though nothing was typed"
    [ ! -s errors.txt ] || e2e_fail "$file: $(cat errors.txt)"
done

# Two fields changed: the file differs in those two values, comments kept.
cp before-plain.toml plain.toml
open_file plain.toml
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
e2e_type "ХТ-32"
e2e_keys Tab
e2e_type "12000"
e2e_keys Escape
e2e_wait_gone "Фамилия, инициалы"
e2e_keys M-x
e2e_expect_exit 0
e2e_stop
[ "$(changed_lines before-plain.toml plain.toml)" = '< group = "ХТ-31"
> group = "ХТ-32"
< feedRate = 10000
> feedRate = 12000' ] || e2e_fail "changed lines: $(changed_lines before-plain.toml plain.toml)"
[ "$(grep -c '^#' plain.toml)" = "$(grep -c '^#' before-plain.toml)" ] || e2e_fail "comments lost"

# "auto": empty until the stage it comes from has run, then filled; an
# element edited is written, the others stay "auto".
cp before-auto.toml auto.toml
open_file auto.toml
e2e_keys M-3
e2e_wait_for "Длина греющих трубок"
e2e_screen | grep -qF "2169.27" && e2e_fail "stage 3 filled before stage 2 ran"
e2e_keys Escape M-2
e2e_wait_for "158.071"
e2e_screen | grep -qF "3.96771" && e2e_fail "the solution's depression filled before stage 1 ran"
e2e_keys Escape M-1
e2e_wait_for "Фамилия, инициалы"
e2e_keys Enter
e2e_wait_for "6666.67"
e2e_click_on "Продолж"
e2e_wait_for "3.96771"
e2e_keys Enter
e2e_wait_for "Расчет 2/Результаты"
e2e_keys Enter
e2e_wait_for "Длина греющих трубок"
e2e_wait_for "2169.27"
e2e_wait_for "930.105"
e2e_type "2250"
e2e_keys Escape
e2e_wait_gone "Длина греющих трубок"
e2e_keys M-x
e2e_expect_exit 0
e2e_stop
[ "$(changed_lines before-auto.toml auto.toml)" = '< vaporizationHeat = "auto"
> vaporizationHeat = ["auto", 2250, "auto"]' ] ||
    e2e_fail "changed lines: $(changed_lines before-auto.toml auto.toml)"

# A hang-up, SIGTERM and SIGINT while typing keep the texts, and the
# signal takes its course.
for sig in HUP TERM INT; do
    cp before-plain.toml plain.toml
    open_file plain.toml
    e2e_keys M-1
    e2e_wait_for "Фамилия, инициалы"
    e2e_type "ХТ-$sig"
    e2e_wait_for "ХТ-$sig"
    pid=$(e2e_pid)
    if [ "$sig" = HUP ]; then
        tmux -L "$E2E_SOCKET" kill-session -t e2e
        wait_gone "$pid"
    else
        kill -s "$sig" "$pid"
        e2e_expect_exit $((128 + $(kill -l "$sig")))
        e2e_expect_restored
        e2e_stop
    fi
    [ "$(changed_lines before-plain.toml plain.toml)" = "< group = \"ХТ-31\"
> group = \"ХТ-$sig\"" ] || e2e_fail "$sig: changed lines: $(changed_lines before-plain.toml plain.toml)"
done

# A file changed since it was opened is not overwritten: the typed texts go
# to FILE.unsaved (never through a link planted there), the reason to
# standard error after the screen is restored, exit 3.
cp before-plain.toml plain.toml
echo "victim" > victim.txt
ln -sf victim.txt plain.toml.unsaved
open_file plain.toml
e2e_keys M-1
e2e_wait_for "Фамилия, инициалы"
e2e_type "ХТ-33"
e2e_keys Escape
echo "# changed meanwhile" >> plain.toml
cp plain.toml changed.toml
e2e_keys M-x
e2e_expect_exit 3
e2e_expect_restored
e2e_stop
cmp -s plain.toml changed.toml || e2e_fail "a file changed meanwhile was overwritten"
[ "$(cat victim.txt)" = victim ] || e2e_fail "written through the link"
[ -f plain.toml.unsaved ] && [ ! -L plain.toml.unsaved ] || e2e_fail "no FILE.unsaved"
[ "$(changed_lines before-plain.toml plain.toml.unsaved)" = '< group = "ХТ-31"
> group = "ХТ-33"' ] || e2e_fail "FILE.unsaved: $(changed_lines before-plain.toml plain.toml.unsaved)"
[ "$(cat errors.txt)" = "Исходные данные не записаны в plain.toml: файл изменен или удален после открытия; набранное записано в plain.toml.unsaved" ] ||
    e2e_fail "errors: $(cat errors.txt)"
rm -f plain.toml.unsaved

# --read-only, and a file the user may not write, open without writing back.
cp before-plain.toml plain.toml
modes=(--read-only)
[ "$(id -u)" != 0 ] && chmod a-w plain.toml && modes+=("")
for mode in "${modes[@]}"; do
    open_file $mode plain.toml
    e2e_keys M-1
    e2e_wait_for "Фамилия, инициалы"
    e2e_type "ХТ-34"
    e2e_keys Escape
    e2e_keys M-x
    e2e_expect_exit 0
    e2e_stop
    cmp -s plain.toml before-plain.toml || e2e_fail "'$mode': the file was written"
    [ ! -e plain.toml.unsaved ] || e2e_fail "'$mode': FILE.unsaved written"
done

# A file --batch refuses is refused before the screen starts.
printf '[stage1]\nfeedRate = "auto"\n' > bad.toml
set +e
"$bin" bad.toml < /dev/null > out.txt 2> errors.txt
status=$?
set -e
[ "$status" = 2 ] || e2e_fail "a refused file: exit $status"
grep -qF 'bad.toml:2: [stage1] feedRate' errors.txt || e2e_fail "refusal: $(cat errors.txt)"
[ ! -s out.txt ] || e2e_fail "the screen started"
echo ok
