#!/usr/bin/env bash
# Every swept value is used, also where the file leaves the field to the
# program ("auto" or { pressure = P }).
set -euo pipefail
. "$(dirname "$0")/cli.bash" "$1"

"$bin" --template=auto >auto.toml
# The column of the steam consumption of each row, header left out.
steam_column() { cut -d, -f"$1" out.txt | tail -n +2 | sort -u | wc -l; }

for sweep in stage2.heatingSteamTemp=140,150,158 "stage3.vaporizationHeat[1]=2000,2200,2400" \
    "stage5.heatingSteamEnthalpy[2]=2600,2700,2750"; do
    run --batch auto.toml --sweep "$sweep"
    expect 0 "--sweep $sweep on the auto template"
    [ "$(head -1 out.txt | cut -d, -f6)" = heatingSteamFlow ] || fail "header: $(head -1 out.txt)"
    [ "$(steam_column 6)" = 3 ] || fail "--sweep $sweep: the swept values were not used: $(cat out.txt)"
done

# The document of each point holds the value swept, typed and used.
run --batch auto.toml --sweep stage2.heatingSteamTemp=140,150 --results json
expect 0 "the auto template swept, JSON Lines"
python3 - <<'PY' || fail "the documents do not hold the swept values"
import json
for line, want in zip(open("out.txt"), (140, 150)):
    doc = json.loads(line)
    stage2 = doc["stages"]["stage2"]
    assert stage2["texts"]["heatingSteamTemp"] == str(want), stage2["texts"]
    assert stage2["Stage2Input"]["heatingSteamTemp"] == want, stage2["Stage2Input"]
PY
echo ok
