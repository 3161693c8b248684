#!/usr/bin/env bash
# Runs the built program from a shell as a user would: the template, a run
# of it, the report, and the exit statuses of bad input. No terminal: the
# program must not need one (TERM names none, standard input is not a tty).
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
export TERM=no-such-terminal LANG=C.UTF-8
exec </dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs the program with the arguments; its status lands in $status, its
# output in out.txt and err.txt.
run() {
    set +e
    "$bin" "$@" >out.txt 2>err.txt
    status=$?
    set -e
}
expect() {
    [ "$status" = "$1" ] || fail "$2: status $status, expected $1; stderr: $(cat err.txt)"
}

run --help
expect 0 "--help"
grep -qF -- "--batch" out.txt || fail "--help does not name --batch"
run --version
expect 0 "--version"
[ "$(cat out.txt)" = "evaporator 1.0" ] || fail "--version: $(cat out.txt)"
run --bogus
expect 2 "an unknown option"
grep -qF "Неизвестный параметр '--bogus'" err.txt || fail "no message: $(cat err.txt)"
grep -qF "Использование" err.txt || fail "no usage with the message"

run --template
expect 0 "--template"
mv out.txt plant.toml
run --batch plant.toml
expect 0 "the template"
[ -s err.txt ] && fail "the template run wrote to stderr: $(cat err.txt)"
grep -qP '\e' out.txt && fail "escape sequences on stdout"
grep -qE "Количество греющих трубок в аппарате\. +110\.286$" out.txt || fail "no tube count"
[ "$(wc -l <PRN)" = 213 ] || fail "PRN has $(wc -l <PRN) lines"
[ "$(iconv -f CP866 -t UTF-8 PRN | tail -n 1)" = "Количество греющих трубок :110.28618" ] ||
    fail "last report line: $(iconv -f CP866 -t UTF-8 PRN | tail -n 1)"

run --batch plant.toml --report - --utf8
expect 0 "the report on stdout"
iconv -f CP866 -t UTF-8 PRN | cmp -s - out.txt || fail "--report - --utf8 is not the report in UTF-8"

# A refused value: status 1, the stage, the value's place and the message,
# the earlier PRN kept.
cp PRN earlier.prn
sed 's/^tubeLength = 4$/tubeLength = "4 m"/' plant.toml >bad.toml
run --batch bad.toml
expect 1 "a refused value"
line=$(grep -n '^tubeLength' bad.toml | cut -d: -f1)
[ "$(cat err.txt)" = "Расчет 3: bad.toml:$line: tubeLength = \"4 m\": Не задано или не верно введено значение" ] ||
    fail "message: $(cat err.txt)"
cmp -s PRN earlier.prn || fail "PRN changed after a refusal"

# A failed calculation: the math-library lines, then the stage's message.
sed 's/^tubeLength = 4$/tubeLength = -4/' plant.toml >bad.toml
run --batch bad.toml
expect 1 "a failed calculation"
printf 'pow: DOMAIN error\npow: DOMAIN error\npow: DOMAIN error\n%s\n%s\n' \
    "Расчет 6: Произошла ошибка в вычисляниях." "Правильно задайте параметры." |
    cmp -s - err.txt || fail "stderr: $(cat err.txt)"
grep -qF "Результаты расчета 5" out.txt || fail "the results of stages 1 to 5 are not shown"
grep -qF "Расчет 6/Результаты" out.txt && fail "results of the failed stage shown"
cmp -s PRN earlier.prn || fail "PRN changed after a failed calculation"

# A misspelt key: status 2, one line with the file, the line and the key.
sed 's/^tubeLength/tubeLenght/' plant.toml >bad.toml
run --batch bad.toml
expect 2 "an unknown key"
line=$(grep -n '^tubeLenght' bad.toml | cut -d: -f1)
[ "$(cat err.txt)" = "bad.toml:$line: [stage3] tubeLenght: неизвестный ключ" ] ||
    fail "message: $(cat err.txt)"
[ -s out.txt ] && fail "results printed for a bad file"

# A report that cannot be written: status 3 with the system's reason.
mkdir sub sub/PRN
(cd sub && run --batch ../plant.toml && expect 3 "PRN a directory" &&
    grep -qF "Отчет не записан в PRN: Is a directory" err.txt) || fail "PRN a directory"
[ -z "$(ls sub/PRN)" ] || fail "something written into the PRN directory"
echo "ok"
