#!/usr/bin/env bash
# The bash completion, called as bash calls it (COMP_WORDS, COMP_CWORD) for
# the program ($1): the options of its --help, the values some of them take
# and the --sweep keys of its template, each of which the program's own
# --sweep must take.
set -euo pipefail
completion=$(cd "$(dirname "$0")/../../scripts" && pwd)/evaporator-completion.bash
. "$(dirname "$0")/cli.bash" "$1"
# shellcheck source=../../scripts/evaporator-completion.bash
. "$completion"
[ "$(complete -p evaporator)" = "complete -F _evaporator evaporator" ] || fail "not registered"

# Completes the words (the last one the word under the cursor) and prints
# COMPREPLY, one word a line.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _evaporator
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}"
}

"$bin" --template >plant.toml
touch plot.svg

options="--read-only --template --template=auto --batch --report --utf8 --write-plant --iterate --tolerance
--max-passes --results --plot --sweep --jobs --steam --solution --help --version"
# The words after the program's path | the completions, blank-separated,
# in any order.
cases=(
    "|$options"
    "--it|--iterate"
    "--batch plant.toml --|$options"
    "--batch plant.toml --re|--read-only --report --results"
    "--template = |auto"
    "--template =|auto"
    "--template |$options"
    "--results |csv json text"
    "--results = j|json"
    "--steam |t= p="
    "--batch pla|plant.toml"
    "pla|plant.toml"
    "--read-only pla|plant.toml"
    "--batch = pla|plant.toml"
    "--batch plant.toml --plot pl|plot.svg plant.toml"
    "--batch plant.toml --jobs |"
    "--batch plant.toml --tolerance |"
    "--sweep stage1.|stage1.feedRate= stage1.initialConc= stage1.finalConc="
    "--sweep stage2.normalDepression|stage2.normalDepression[1]= stage2.normalDepression[2]= stage2.normalDepression[3]="
    "--sweep stage2.heatingSteamTemp|stage2.heatingSteamTemp= stage2.heatingSteamTemp.pressure="
    "--sweep = stage7|stage7.tubeOuterDiameter="
    "--sweep stage1.fullName|"
    "--sweep stage1.finalConc = |"
    "--sweep stage1.finalConc = 20 : |"
    "--sweep stage1.finalConc = 20 : 40 : |"
    "--steam t = |"
)
for c in "${cases[@]}"; do
    words=${c%%|*} want=${c#*|}
    read -ra args <<<"$words"
    [[ $words == *" " || -z $words ]] && args+=("")
    got=$(complete_words "$bin" "${args[@]}" | LC_ALL=C sort | tr '\n' ' ')
    read -rd '' -a want_words <<<"$want" || true
    want=$( ((${#want_words[@]} == 0)) || printf '%s\n' "${want_words[@]}" | LC_ALL=C sort | tr '\n' ' ')
    [ "$got" = "$want" ] || fail "'$words': got '$got', expected '$want'"
done

# The program on the PATH when the command line names no path.
mkdir path && ln -s "$bin" path/evaporator
[ "$(PATH="$dir/path:$PATH" complete_words evaporator --ver)" = "--version" ] ||
    fail "evaporator from the PATH"
[ -z "$(PATH=/nonexistent complete_words evaporator --ver)" ] || fail "no program, yet completions"

# Every key offered is one --sweep takes: the template's 71 numeric inputs
# (each effect of a per-effect field its own) and the two temperatures of
# stage 2 by their pressures.
complete_words "$bin" --batch plant.toml --sweep "" >keys.txt
[ "$(wc -l <keys.txt)" = 73 ] || fail "$(wc -l <keys.txt) keys offered: $(tr '\n' ' ' <keys.txt)"
while read -r key; do
    [[ $key == *= ]] || fail "'$key' does not end in ="
    run --batch plant.toml --sweep "${key}1" --jobs 1
    expect 0 "--sweep ${key}1"
done <keys.txt
echo "ok"
