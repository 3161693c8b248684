#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks: with "build" (the default),
# what building and running the calculator needs; with "test", also the test
# tools, the gates' tools and clang with its runtime for the fuzz targets.
# Needs root (or sudo) only when something is missing; without either it
# prints the command to run as root and exits with status 1.
set -euo pipefail

# Dragonbox gives the shortest digits of the numbers the program prints;
# scdoc turns docs/evaporator.1.scd into the manual page.
build=(cmake ninja-build g++ pkg-config libncurses-dev libtomlplusplus-dev nlohmann-json3-dev
       libdragonbox-dev scdoc)
# GoogleTest, Google Benchmark; tmux and procps (pgrep) for the end-to-end
# tests; a Russian locale to show that the decimal point stays a point;
# clang-format and clang-tidy for the gates; clang-14 and its runtime for the
# fuzz targets; python3 (its XML parser) and librsvg2-bin (rsvg-convert) let
# the end-to-end tests read and render the plots; man-db checks the manual
# page and bash-completion loads the installed completion.
test=(libgtest-dev libgmock-dev libbenchmark-dev tmux locales procps clang-format clang-tidy
      clang-14 libclang-rt-14-dev python3 librsvg2-bin man-db bash-completion)

case ${1:-build} in
    build) packages=("${build[@]}") ;;
    test) packages=("${build[@]}" "${test[@]}") ;;
    *) echo "usage: scripts/setup.sh [build|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

root=
if [ "$(id -u)" -eq 0 ]; then root=yes; elif command -v sudo >/dev/null; then root=sudo; fi
as_root() {
    case $root in
        yes) "$@" ;;
        sudo) sudo "$@" ;;
        *) return 1 ;;
    esac
}

if [ ${#missing[@]} -gt 0 ]; then
    if [ -z "$root" ]; then
        echo "scripts/setup.sh: needs root to install: ${missing[*]};" \
            "run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

if [ "${1:-build}" = test ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 ||
        echo "note: could not generate ru_RU.UTF-8 (as root: localedef -i ru_RU -f UTF-8 ru_RU.UTF-8)"
fi
