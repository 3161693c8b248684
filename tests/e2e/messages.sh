#!/usr/bin/env bash
# Every path of the command line to standard error, one case each: its exit
# status and its one line, which begins with "evaporator: " or with the
# plant file's name and line.
set -euo pipefail
. "$(dirname "$0")/cli.bash" "$1"

"$bin" --template >plant.toml
# The feed counted, so that the template's economy draws no warning.
printf '\n[feed]\ntemperature = 20\n' >>plant.toml
printf '[stage1]\nfullName = "A"\ngroup = "B"\nfeedRate = 1000\ninitialConc = 10\nfinalConc = 40\n' >part.toml
printf '[stage1]\nfeedrate = 1000\n' >typo.toml
sed 's/^tubeLength = 4$/tubeLength = "4 m"/' plant.toml >refused.toml
refused_line=$(grep -n '^tubeLength' refused.toml | cut -d: -f1)
help="; см. evaporator --help"
full="evaporator: standard output: No space left on device"
notWritten=": No such file or directory"

# status|standard input|standard output|arguments|the line of standard error
cases=(
    "2|||--bogus|evaporator: Неизвестный параметр '--bogus'$help"
    "2|||-x|evaporator: Неизвестный параметр '-x'$help"
    "2|||--batch|evaporator: Не задано значение параметра '--batch'$help"
    "2|||--help --version|evaporator: Лишний параметр '--version'$help"
    "2|||--template --utf8|evaporator: Параметр действует только вместе с --batch: '--utf8'$help"
    "2|||--steam t=100 --jobs 2|evaporator: Параметр действует только вместе с --batch: '--jobs'$help"
    "2|||--batch plant.toml --results csv|evaporator: CSV пишут только --steam и --sweep: '--results csv'$help"
    "2|||--steam t=-5|evaporator: --steam t=-5: -5: температура вне 0.01 .. 350 °C"
    "2|||--batch nosuch.toml|evaporator: nosuch.toml$notWritten"
    "2|.||--batch -|evaporator: standard input: Is a directory"
    "2|/dev/zero||--batch -|evaporator: standard input: file too large"
    "2|typo.toml||--batch -|standard input:2: [stage1] feedrate: неизвестный ключ; может быть, feedRate?"
    "2|||--batch typo.toml|typo.toml:2: [stage1] feedrate: неизвестный ключ; может быть, feedRate?"
    "2|||--batch part.toml --iterate|evaporator: part.toml: --iterate: нет таблицы [stage4]"
    "2|||--batch part.toml --plot p.svg|evaporator: --plot: в файле нужны все расчеты, [stage1] .. [stage7]"
    "2|||--batch plant.toml --sweep x|evaporator: --sweep 'x': нужно КЛЮЧ=ОТ:ДО:ШАГ или КЛЮЧ=З1,З2,..."
    "1|||--batch refused.toml|evaporator: Расчет 3: refused.toml:$refused_line: tubeLength = \"4 m\": Не задано или не верно введено значение"
    "1|refused.toml||--batch -|evaporator: Расчет 3: standard input:$refused_line: tubeLength = \"4 m\": Не задано или не верно введено значение"
    "4|||--batch plant.toml --iterate --tolerance 0.5 --max-passes 1|evaporator: Расчет не сошелся: проходов: 1, разброс поверхностей 1.6 %, поверхность расчета 7 47.0966 м2 при средней 46.9005 м2, допуск 0.5 %"
    "0|||--batch plant.toml --tolerance 0.5 --report r.prn|evaporator: Предупреждение: первое приближение не сошлось: поверхности F 47.2528, 46.9462, 46.5024 м2 (разброс 1.6 %), расчета 7 - 47.0966 м2, допуск 0.5 %; --iterate повторяет расчеты 4 - 7 с нагрузками расчета 5 и коэффициентами расчета 6"
    "3|||--batch plant.toml --report no/r.prn|evaporator: Отчет не записан в no/r.prn$notWritten"
    "3|||--batch plant.toml --report r.prn --write-plant no/p.toml|evaporator: Исходные данные не записаны в no/p.toml$notWritten"
    "3|||--batch plant.toml --report r.prn --plot no/p.svg|evaporator: График не записан в no/p.svg$notWritten"
    "3|||--batch plant.toml --sweep stage1.finalConc=20,30 --plot no/p.svg|evaporator: График не записан в no/p.svg$notWritten"
    "3||/dev/full|--batch plant.toml --report r.prn|$full"
    "3||/dev/full|--batch plant.toml --sweep stage1.finalConc=20,30|$full"
    "3||/dev/full|--steam t=100|$full"
    "3||/dev/full|--help|$full"
)
for c in "${cases[@]}"; do
    IFS='|' read -r want input output words line <<<"$c"
    read -ra args <<<"$words"
    set +e
    timeout 60 "$bin" "${args[@]}" <"${input:-/dev/null}" >"${output:-out.txt}" 2>err.txt
    status=$?
    set -e
    [ "$status" = "$want" ] || fail "$words: status $status, expected $want; stderr: $(cat err.txt)"
    [ "$(cat err.txt)" = "$line" ] || fail "$words: stderr: $(cat err.txt)"
done
echo "ok"
