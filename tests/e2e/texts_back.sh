#!/usr/bin/env bash
# Texts that read back and echo safely: --write-plant writes numbers the
# reader takes back, JSON texts hold what was typed ("auto" values too),
# echoed arguments are escaped and cut, and range numbers cannot overflow.
set -euo pipefail
. "$(dirname "$0")/cli.bash" "$1"

"$bin" --template=auto >auto.toml

# A pressure no 64-bit integer holds: written as a float, read back.
for pressure in 9223372036854775808.0 1e19 18446744073709551616.5; do
    sed "s/heatingSteamTemp = { pressure = 6 }/heatingSteamTemp = { pressure = $pressure }/" \
        auto.toml >big.toml
    grep -qF "{ pressure = $pressure }" big.toml || fail "no pressure to replace"
    run --batch big.toml --write-plant written.toml
    expect 1 "a pressure of $pressure"
    run --batch written.toml
    expect 1 "the written pressure $pressure read back: $(grep -F pressure written.toml)"
    grep -qE '^heatingSteamTemp = \{ pressure = ([0-9]+\.[0-9]+|[0-9.]+e[+-]?[0-9]+) \}$' written.toml ||
        fail "pressure written as $(grep -F heatingSteamTemp written.toml)"
done

# The texts of the document are those typed, "auto" values included.
run --batch auto.toml --results json
expect 0 "the auto template as JSON"
python3 - <<'PY' || fail "the texts of the auto fields are not those typed"
import json
doc = json.load(open("out.txt"))
for stage, key in (("stage2", "heatingSteamTemp"), ("stage3", "vaporizationHeat"),
                   ("stage6", "specificVaporizationHeat")):
    s = doc["stages"][stage]
    texts, values = s["texts"][key], s[stage.capitalize() + "Input"][key]
    if not isinstance(texts, list):
        texts, values = [texts], [values]
    for t, v in zip(texts, values):
        assert t != "" and abs(float(t) - v) <= 1e-9 * abs(v), (stage, key, t, v)
PY

# An argument echoed in an error: control characters escaped, cut after 80.
"$bin" --template >plant.toml
esc=$'\e'
long=$(head -c 300 /dev/zero | tr '\0' x)
sweep="--batch plant.toml --sweep"
for args in "$sweep stage1.finalConc=1${esc}[2J" "$sweep stage1.${esc}[31mx=1" \
    "$sweep stage1.finalConc=1,${esc}]0;title${esc}\\" "--steam t=${esc}[2J" \
    "--steam t=1:2${esc}[2J:0" "$sweep stage1.finalConc=$long"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "$args: status $status"
    [ "$(wc -l <err.txt)" = 1 ] || fail "$args: $(cat -v err.txt)"
    grep -q "$esc" err.txt && fail "$args: an escape reached standard error: $(cat -v err.txt)"
    [ "$(wc -m <err.txt)" -lt 240 ] || fail "$args: the echo is not cut: $(wc -m <err.txt)"
done
grep -qF -- "--sweep 'stage1.finalConc=xxxx" err.txt && grep -qF "…" err.txt || fail "$(cat err.txt)"
run --batch plant.toml --sweep "stage1.finalConc=1${esc}[2J"
grep -qF 'stage1.finalConc=1\x1b[2J' err.txt || fail "the escape is not shown: $(cat -v err.txt)"

# Exponents past an int's in a range.
run --batch plant.toml --sweep stage1.finalConc=0e-2147483648:20:10
expect 0 "an exponent of -2147483648"
[ "$(wc -l <out.txt)" = 4 ] || fail "the range of the exponent -2147483648: $(cat out.txt)"
echo ok
