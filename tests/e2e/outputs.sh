#!/usr/bin/env bash
# The results for programs and for the eye, from a shell as a user would get
# them: the JSON document, a sweep's CSV, the plots read by a real XML parser
# and drawn by a real SVG renderer, and the refusals.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/cli.bash" "$1"

"$bin" --template >plant.toml

# The document holds what the report prints.
run --batch plant.toml --results json
expect 0 "the template's document"
mv out.txt doc.json
python3 - <<'PY' || fail "the document does not hold the report's figures"
import json
doc = json.load(open("doc.json"))
report = open("PRN", encoding="cp866").read()
tubes = doc["stages"]["stage7"]["Stage7Result"]["tubeCount"]
assert doc["schema"] == "evaporator-results/2"
assert "Количество греющих трубок :%.5f" % tubes in report, tubes
assert doc["summary"]["tubeCount"] == tubes
PY

# The plot of one design: SVG 1.1 that parses, holding the plotted values.
run --batch plant.toml --plot design.svg
expect 0 "the plot of the template"
python3 - <<'PY' || fail "the design's plot does not hold its values"
import json
import xml.etree.ElementTree as ET
ns = {"svg": "http://www.w3.org/2000/svg"}
root = ET.parse("design.svg").getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg" and root.get("version") == "1.1"
doc = json.load(open("doc.json"))
titles = [t.text for t in root.iter("{http://www.w3.org/2000/svg}title")]
texts = " ".join(t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}text"))
for k, f in enumerate(doc["summary"]["surface"]):
    assert "Корпус %d: F = %r м²" % (k + 1, f) in titles, f
r4 = doc["stages"]["stage4"]["Stage4Result"]
for k in range(3):
    assert "Корпус %d: Греющий пар %r °C" % (k + 1, r4["steamTemp"][k]) in titles
    assert "Корпус %d: Вторичный пар %r °C" % (k + 1, r4["secondaryVaporTemp"][k]) in titles
for label in ("Температура, °C", "Поверхность F, м²", "Корпус 1", "полезная разность"):
    assert label in texts, label
PY

# A sweep: CSV with a header, its plot against the first key.
run --batch plant.toml --iterate --sweep stage1.finalConc=20:40:5 \
    --sweep stage2.heatingSteamTemp=150,158.1 --plot sweep.svg
expect 0 "a sweep with its plot"
mv out.txt sweep.csv
[ "$(head -n 1 sweep.csv)" = $'stage1.finalConc,stage2.heatingSteamTemp,status,converged,stage,message,cause,refusedFile,refusedLine,refusedKey,refusedEffect,warnings,warningTexts,evaporatedWater,heatingSteamFlow,steamEconomy,designSurface,surface[1],surface[2],surface[3],surfaceSpread,tubeCount,tubeCountRoundedUp\r' ] ||
    fail "header: $(head -n 1 sweep.csv)"
python3 - <<'PY' || fail "the sweep's plot does not hold the CSV's values"
import csv
import xml.etree.ElementTree as ET
rows = list(csv.DictReader(open("sweep.csv", newline="")))
assert len(rows) == 10 and all(r["status"] == "ok" and r["converged"] == "true" for r in rows)
root = ET.parse("sweep.svg").getroot()
titles = [t.text for t in root.iter("{http://www.w3.org/2000/svg}title")]
for r in rows:
    assert "stage1.finalConc = %s: %s" % (r["stage1.finalConc"], r["tubeCount"]) in titles
    assert "stage1.finalConc = %s: %s" % (r["stage1.finalConc"], r["steamEconomy"]) in titles
texts = " ".join(t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}text"))
assert "stage2.heatingSteamTemp = 158.1" in texts and "Расход греющего пара D, кг/ч" in texts
assert "полая точка" not in texts, "no hollow points, no legend for them"
PY

# Without --iterate the first approximations that did not converge are drawn
# hollow, and the legend says what hollow means.
run --batch plant.toml --sweep stage1.finalConc=20:40:5 --plot once.svg
expect 0 "a sweep of first approximations"
mv out.txt once.csv
python3 - <<'PY' || fail "the unconverged points are not hollow"
import csv
import xml.etree.ElementTree as ET
svg = "{http://www.w3.org/2000/svg}"
rows = list(csv.DictReader(open("once.csv", newline="")))
assert [r["converged"] for r in rows] == ["false", "false", "true", "false", "false"]
assert [r["status"] for r in rows].count("not converged") == 4
root = ET.parse("once.svg").getroot()
marks = [c for c in root.iter(svg + "circle") if c.find(svg + "title") is not None]
hollow = {c.find(svg + "title").text.split(":")[0] for c in marks if c.get("fill") == "white"}
assert hollow == {"stage1.finalConc = %s" % r["stage1.finalConc"] for r in rows
                  if r["converged"] == "false"}, hollow
texts = " ".join(t.text or "" for t in root.iter(svg + "text"))
assert "полая точка: поверхности корпусов не сошлись" in texts
PY

# Both drawn by a real renderer: pictures with ink and colour.
for svg in design.svg sweep.svg; do
    rsvg-convert "$svg" -o "${svg%.svg}.png" || fail "rsvg-convert refused $svg"
    read -r inked coloured total < <(python3 "$here/png_pixels.py" "${svg%.svg}.png")
    ((inked * 100 > total)) || fail "$svg renders nearly blank: $inked of $total pixels inked"
    ((coloured * 500 > total)) || fail "$svg renders without colour: $coloured of $total pixels"
done

# Refusals: a plot that cannot be written, a file without every stage, a bad sweep.
run --batch plant.toml --plot no-such-dir/plot.svg
expect 3 "an unwritable plot"
[ "$(tail -n 1 err.txt)" = "evaporator: График не записан в no-such-dir/plot.svg: No such file or directory" ] ||
    fail "message: $(cat err.txt)"
sed '/^\[stage7\]/,$d' plant.toml >six.toml
run --batch six.toml --plot six.svg
expect 2 "a plot of a file without stage 7"
[ ! -e six.svg ] || fail "a plot written for a file without stage 7"
run --batch plant.toml --sweep stage2.normalDepression=1:3:1
expect 2 "a per-effect key without its effect"
[ "$(wc -l <err.txt)" = 1 ] && grep -qF -- "--sweep 'stage2.normalDepression=1:3:1'" err.txt ||
    fail "message: $(cat err.txt)"
[ -s out.txt ] && fail "rows written for a bad sweep"
echo "ok"
