#!/usr/bin/python3
"""Writes tests/steam/saturation_reference.inc: saturation properties from
0.01 to 350 deg C by the IAPWS97 class of the Debian package python3-iapws,
an implementation independent of steam/, for tests/steam/saturation_test.cpp.

The table is committed, so neither the build nor the tests need Python; this
script only regenerates it, and python3-iapws is deliberately not in
scripts/setup.sh. To regenerate:

    apt-get install -y python3-iapws
    scripts/steam_reference.py
"""
import os

from iapws import IAPWS97

MPA_PER_KGF_CM2 = 0.0980665
ZERO_CELSIUS = 273.15
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "steam",
                   "saturation_reference.inc")

# The triple point, then every 3.5 deg C up to 350.
TEMPERATURES = [0.01] + [3.5 * k for k in range(1, 101)]


def row(t):
    liquid = IAPWS97(T=t + ZERO_CELSIUS, x=0)
    vapour = IAPWS97(T=t + ZERO_CELSIUS, x=1)
    values = (t, liquid.P / MPA_PER_KGF_CM2, liquid.rho, vapour.rho, liquid.h, vapour.h,
              vapour.h - liquid.h)
    return "{" + ", ".join(repr(float(v)) for v in values) + "},\n"


with open(OUT, "w") as out:
    out.write("// Written by scripts/steam_reference.py from python3-iapws; do not edit.\n")
    out.write("// t deg C, p kgf/cm2, rho' and rho'' kg/m3, h', h'' and r kJ/kg\n")
    for t in TEMPERATURES:
        out.write(row(t))
