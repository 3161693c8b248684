#!/usr/bin/env bash
# Runs the built program from a shell as a user would: the template, a run
# of it, the report, and the exit statuses of bad input. No terminal: the
# program must not need one (TERM names none, standard input is not a tty).
set -euo pipefail
. "$(dirname "$0")/cli.bash" "$1"

run --help
expect 0 "--help"
grep -qF -- "--batch" out.txt || fail "--help does not name --batch"
grep -qF -- "--iterate [--tolerance ПРОЦЕНТ] [--max-passes N]" out.txt ||
    fail "--help does not name --iterate"
grep -qF -- "4 - --iterate: расчет не сошелся" out.txt || fail "--help does not name status 4"
run --version
expect 0 "--version"
[ "$(cat out.txt)" = "evaporator 1.0" ] || fail "--version: $(cat out.txt)"
run -h
expect 0 "-h"
cmp -s out.txt <("$bin" --help) || fail "-h is not --help"
run -V
[ "$(cat out.txt)" = "evaporator 1.0" ] || fail "-V: $(cat out.txt)"
run --bogus
expect 2 "an unknown option"
[ "$(cat err.txt)" = "evaporator: Неизвестный параметр '--bogus'; см. evaporator --help" ] ||
    fail "not the one line: $(cat err.txt)"

run --template
expect 0 "--template"
mv out.txt plant.toml
run --batch plant.toml
expect 0 "the template"
economy_warning_only "the template run"
grep -qP '\e' out.txt && fail "escape sequences on stdout"
grep -qE "Количество греющих трубок в аппарате\. +110\.286$" out.txt || fail "no tube count"
[ "$(wc -l <PRN)" = 213 ] || fail "PRN has $(wc -l <PRN) lines"
[ "$(iconv -f CP866 -t UTF-8 PRN | tail -n 1)" = "Количество греющих трубок :110.28618" ] ||
    fail "last report line: $(iconv -f CP866 -t UTF-8 PRN | tail -n 1)"

run --batch plant.toml --report - --utf8
expect 0 "the report on stdout"
iconv -f CP866 -t UTF-8 PRN | cmp -s - out.txt || fail "--report - --utf8 is not the report in UTF-8"

# The iteration: the pass table, the last pass's results and summary, its
# report; the plant as typed in the last pass gives the same report again.
cp PRN first.prn
run --batch plant.toml --iterate --tolerance 0.5 --write-plant iterated.toml
expect 0 "--iterate"
economy_warning_only "the iterated template"
grep -qE "^ +2 +1 +1167\.89 +1\.7446 +14\.2977 +46\.8155 +0\.0876 +46\.8446 +2014\.76 109\.696$" \
    out.txt || fail "no second pass in the table: $(head -12 out.txt)"
[ "$(tail -n 1 out.txt)" = "  греющих трубок, округлено вверх           110" ] ||
    fail "the summary does not end the output: $(tail -n 1 out.txt)"
[ "$(iconv -f CP866 -t UTF-8 PRN | tail -n 1)" = "Количество греющих трубок :109.696105" ] ||
    fail "the report is not the last pass's"
cp PRN iterated.prn
run --batch iterated.toml
expect 0 "the written plant"
cmp -s PRN iterated.prn || fail "the written plant gives another report"
cp first.prn PRN

# The template with its water and steam properties "auto": the values typed
# beside their keys; written as typed, it gives the same report again.
run --template=auto
expect 0 "--template=auto"
mv out.txt auto-template.toml
grep -qxF 'heatingSteamTemp = { pressure = 6 }' auto-template.toml || fail "no live steam pressure"
run --batch auto-template.toml --iterate --report auto.prn --write-plant auto-typed.toml
expect 0 "the auto template, iterated"
# Its only warnings: the template's economy, and solution values typed beyond
# the temperatures their correlations were fitted over.
grep -vE '^evaporator: Предупреждение: (Расчет [356]: (solutionDensity|solutionHeatCapacity|feedHeatCapacity|solutionViscosity)( \(корпус [123]\))?: .* вне области, по которой подобрана корреляция \(|выпарено воды на 1 кг греющего пара .*, больше числа корпусов \(3\))' err.txt &&
    fail "the auto template wrote to stderr: $(cat err.txt)"
grep -qE "^  heatingSteamTemp +158\.071  \(pressure = 6 кгс/см2\)$" out.txt ||
    fail "no filled live steam temperature: $(head -12 out.txt)"
grep -qE "^  specificVaporizationHeat +2\.15132e\+06 " out.txt || fail "no filled heat of vaporization"
grep -qxF "Расчет 2: свойства раствора (NaOH)" out.txt || fail "no filled solution properties"
run --batch auto-typed.toml --report auto-again.prn
expect 0 "the auto template as typed"
cmp -s auto.prn auto-again.prn || fail "the auto template as typed gives another report"
sed 's/^heatingSteamTemp = .*/heatingSteamTemp = { pressure = 500 }/' auto-template.toml >bad.toml
run --batch bad.toml --report bad.prn
expect 1 "a pressure beyond the steam tables"
[ "$(cat err.txt)" = "evaporator: Расчет 2: heatingSteamTemp: давление pressure = 500 кгс/см2 вне таблиц воды и пара: 0.00623717 .. 168.551 кгс/см2" ] ||
    fail "message: $(cat err.txt)"
[ -e bad.prn ] && fail "a report after a refusal"

# Coefficients typed in W/(m2*K): warnings, status 0; --iterate mends them.
sed 's/^heatTransferCoeff = .*/heatTransferCoeff = [1750, 1640, 1170]/' plant.toml >watts.toml
run --batch watts.toml --report watts.prn
expect 0 "coefficients in W"
[ "$(grep -c "^evaporator: Предупреждение: корпус [123]: коэффициент теплопередачи" err.txt)" = 3 ] ||
    fail "no warnings for coefficients in W: $(cat err.txt)"
grep -qF "evaporator: Предупреждение: первое приближение не сошлось" err.txt || fail "no warning of the spread"
run --batch watts.toml --iterate --report watts.prn
expect 0 "coefficients in W, iterated"
grep -qF "Количество греющих трубок :109.69" <(iconv -f CP866 -t UTF-8 watts.prn) ||
    fail "--iterate did not mend the coefficients"

# No convergence: status 4, one line, the table, no report.
run --batch plant.toml --iterate --tolerance 0.5 --max-passes 1
expect 4 "no convergence"
[ "$(wc -l <err.txt)" = 2 ] && tail -n 1 err.txt | grep -q "^evaporator: Расчет не сошелся: проходов: 1," ||
    fail "message: $(cat err.txt)"
grep -qF "Проход Корпус" out.txt || fail "no pass table"
cmp -s PRN first.prn || fail "PRN changed without convergence"

# "auto" without --iterate: status 2, the place named.
sed 's/^heatLoad = .*/heatLoad = "auto"/' plant.toml >auto.toml
run --batch auto.toml
expect 2 "\"auto\" without --iterate"
line=$(grep -n '^heatLoad' auto.toml | cut -d: -f1)
[ "$(cat err.txt)" = "auto.toml:$line: [stage4] heatLoad: \"auto\" допустимо только вместе с --iterate" ] ||
    fail "message: $(cat err.txt)"
run --batch auto.toml --iterate
expect 0 "\"auto\" with --iterate"

# A refused value: status 1, the stage, the value's place and the message,
# the earlier PRN kept.
cp PRN earlier.prn
sed 's/^tubeLength = 4$/tubeLength = "4 m"/' plant.toml >bad.toml
run --batch bad.toml
expect 1 "a refused value"
line=$(grep -n '^tubeLength' bad.toml | cut -d: -f1)
[ "$(cat err.txt)" = "evaporator: Расчет 3: bad.toml:$line: tubeLength = \"4 m\": Не задано или не верно введено значение" ] ||
    fail "message: $(cat err.txt)"
cmp -s PRN earlier.prn || fail "PRN changed after a refusal"

# A failed calculation: the math-library lines, then the stage's message and
# its cause, the first value of its results that is not finite.
sed 's/^tubeLength = 4$/tubeLength = -4/' plant.toml >bad.toml
run --batch bad.toml
expect 1 "a failed calculation"
printf 'evaporator: pow: DOMAIN error\nevaporator: pow: DOMAIN error\nevaporator: pow: DOMAIN error\n%s\n%s\n%s\n' \
    "evaporator: Расчет 6: Произошла ошибка в вычисляниях." "Правильно задайте параметры." \
    "Stage6Result.heatFlux[1][1] = nan" |
    cmp -s - err.txt || fail "stderr: $(cat err.txt)"
grep -qF "Результаты расчета 5" out.txt || fail "the results of stages 1 to 5 are not shown"
grep -qF "Расчет 6/Результаты" out.txt && fail "results of the failed stage shown"
cmp -s PRN earlier.prn || fail "PRN changed after a failed calculation"

# A misspelt key: status 2, one line with the file, the line and the key.
sed 's/^tubeLength/tubeLenght/' plant.toml >bad.toml
run --batch bad.toml
expect 2 "an unknown key"
line=$(grep -n '^tubeLenght' bad.toml | cut -d: -f1)
[ "$(cat err.txt)" = "bad.toml:$line: [stage3] tubeLenght: неизвестный ключ; может быть, tubeLength?" ] ||
    fail "message: $(cat err.txt)"
[ -s out.txt ] && fail "results printed for a bad file"

# A report that cannot be written: status 3 with the system's reason.
mkdir sub sub/PRN
(cd sub && run --batch ../plant.toml && expect 3 "PRN a directory" &&
    grep -qxF "evaporator: Отчет не записан в PRN: Is a directory" err.txt) || fail "PRN a directory"
[ -z "$(ls sub/PRN)" ] || fail "something written into the PRN directory"
echo "ok"
