#!/usr/bin/env python3
"""Runs random designs and tallies their warnings, statuses and causes.

    scripts/warning-survey.py build/evaporator [--count 500] [--seed 1]
        [--iterate] [--wild] [--feed TEMPERATURE] [--keep DIR]

The designs are those of scripts/iterate-survey.py (the same seed gives the
same files); with --wild some of their values are then drawn far wider (the
initial concentration up to that of the end, the depressions up to four
times, the feed's heat capacity, the feed rate and the tube diameter), as a
slip of the hand or a careless design would give them. Each runs with --results json (and --iterate if asked; with
--feed, the plant file gives [feed] temperature). Prints how many designs
end in each status, how many give each kind of warning (a design counts
once per kind), the causes of failed calculations, and the spread of the
steam economy.
"""
import argparse
import json
import os
import re
import runpy
import shutil
import statistics
import subprocess
import sys
import tempfile
import types

here = os.path.dirname(os.path.abspath(__file__))
# The designs and runs of the iteration's survey, whose file name is no module name.
survey = types.SimpleNamespace(**runpy.run_path(os.path.join(here, "iterate-survey.py")))

# Each kind of warning by the words that name it.
KINDS = [
    ("coefficient in the wrong unit", "коэффициент теплопередачи расчета 4 равен"),
    ("heat of vaporization in kJ/kg", "удельная теплота парообразования"),
    ("first approximation not converged", "первое приближение не сошлось"),
    ("economy above the number of effects", "больше числа корпусов"),
    ("heating steam at or below zero", "расход греющего пара расчета 5"),
    ("evaporation at or below zero", "выпарено воды по расчету 5"),
    ("heat load at or below zero", "тепловая нагрузка расчета 5"),
    ("feed hotter than effect 1", "исходный раствор подан при"),
    ("useful difference below 1 deg C", "полезная разность температур расчета 4"),
    ("surface outside 0.1 to 10000 m2", "м2 вне 0.1 - 10000 м2"),
]


def wild(rng, text):
    u = rng.uniform

    def put(key, value):
        nonlocal text
        text = re.sub(rf"^{key} = .*$", f"{key} = {value}", text, flags=re.M)

    xk = float(re.search(r"^finalConc = (.*)$", text, re.M).group(1))
    put("initialConc", round(u(0.2, 0.98) * xk, 1))
    f = u(0.5, 4)
    put("normalDepression", "[" + ", ".join(str(round(d * f, 2)) for d in (3.4, 5.6, 17)) + "]")
    put("feedHeatCapacity", round(u(1, 12), 2))
    put("feedRate", round(10 ** u(1, 6.5)))
    put("tubeOuterDiameter", round(u(0.005, 0.06), 3))
    return text


def kind(warning):
    if warning.startswith("pow:"):
        return "math library: " + warning
    for name, words in KINDS:
        if words in warning:
            return name
    return "other: " + warning


def main():
    a = argparse.ArgumentParser()
    a.add_argument("program")
    a.add_argument("--count", type=int, default=500)
    a.add_argument("--seed", type=int, default=1)
    a.add_argument("--iterate", action="store_true")
    a.add_argument("--wild", action="store_true")
    a.add_argument("--feed", help="the feed's temperature, deg C")
    a.add_argument("--keep", help="keep the plant files in this folder")
    args = a.parse_args()
    rng = survey.random.Random(args.seed)
    folder = args.keep or tempfile.mkdtemp()
    os.makedirs(folder, exist_ok=True)
    statuses, kinds, causes, economy = {}, {}, {}, []
    for i in range(args.count):
        path = os.path.join(folder, f"design{i:03}.toml")
        text = survey.design(rng, False)
        if args.wild:
            text = wild(rng, text)
        if args.feed:
            text += f"[feed]\ntemperature = {args.feed}\n"
        with open(path, "w") as f:
            f.write(text)
        cmd = [os.path.abspath(args.program), "--batch", os.path.abspath(path), "--results", "json",
               "--report", os.devnull]
        if args.iterate:
            cmd.append("--iterate")
        r = subprocess.run(cmd, capture_output=True, text=True, cwd=folder)
        doc = json.loads(r.stdout)
        status = doc["status"] + (f" in stage {doc['stage']}" if doc["stage"] else "")
        statuses[status] = statuses.get(status, 0) + 1
        for k in {kind(w) for w in doc["warnings"]}:
            kinds[k] = kinds.get(k, 0) + 1
        if doc["cause"]:
            c = re.sub(r"\[\d\]", "[k]", doc["cause"].split(" = ")[0])
            causes[c] = causes.get(c, 0) + 1
        if doc["summary"]:
            s = doc["summary"]
            economy.append(s.get("totalSteamEconomy", s["steamEconomy"]))
    print(f"{args.count} designs, seed {args.seed}{', --iterate' if args.iterate else ''}"
          f"{', wild' if args.wild else ''}"
          f"{', feed at ' + args.feed + ' deg C' if args.feed else ''}")
    print("  statuses:")
    for s, n in sorted(statuses.items(), key=lambda e: -e[1]):
        print(f"    {s}: {n}")
    print("  designs with a warning of each kind:")
    for k, n in sorted(kinds.items(), key=lambda e: -e[1]):
        print(f"    {k}: {n}")
    if causes:
        print("  causes of failed calculations:")
        for c, n in sorted(causes.items(), key=lambda e: -e[1]):
            print(f"    {c}: {n}")
    if economy:
        print(f"  steam economy{' with the feed' if args.feed else ''} of the designs through "
              f"stage 7: median {statistics.median(economy):.3f}, max {max(economy):.3f}, "
              f"above 3: {sum(e > 3 for e in economy)} of {len(economy)}")
    if not args.keep:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
