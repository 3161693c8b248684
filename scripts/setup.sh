#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test the
# calculator, and clang with its runtime for the fuzz targets. Needs root
# (or sudo) only when something is missing.
set -euo pipefail

# clang-format and clang-tidy are the CI gates; procps gives the end-to-end
# tests pgrep; clang-14 and its runtime build the fuzz targets;
# nlohmann-json3-dev writes the results document; python3 (its XML parser)
# and librsvg2-bin (rsvg-convert) let the end-to-end tests read and render
# the plots.
packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libtomlplusplus-dev nlohmann-json3-dev tmux locales clang-format
          clang-tidy procps clang-14 libclang-rt-14-dev python3 librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# A Russian UTF-8 locale, so that the tests can show the decimal point stays
# a point under it.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: could not generate ru_RU.UTF-8"
fi
