#!/usr/bin/env bash
# cmake --install of the build folder of the program ($1) into a fresh
# prefix: exactly the program, its manual page, the bash completion and the
# example plant; the installed program runs the installed plant; man finds
# the page through PATH, renders it without a warning, and it names every
# option of --help; bash-completion loads the completion by itself.
set -euo pipefail
build=$(cd "$(dirname "$1")" && pwd)
. "$(dirname "$0")/cli.bash" "$build/$(basename "$1")"
[ -f "$build/cmake_install.cmake" ] || fail "no cmake_install.cmake beside $bin"
prefix=$dir/prefix

cmake --install "$build" --prefix "$prefix" >install.log 2>&1 ||
    fail "cmake --install: $(cat install.log)"
files=$(cd "$prefix" && find . -type f -o -type l | sort)
want="./bin/evaporator
./share/bash-completion/completions/evaporator
./share/doc/evaporator/examples/plant.toml
./share/man/man1/evaporator.1"
[ "$files" = "$want" ] || fail "installed files: $files"

# The installed program and plant, from a folder of their own.
bin=$prefix/bin/evaporator
run --version
expect 0 "the installed program's --version"
[ "$(cat out.txt)" = "evaporator 1.0" ] || fail "--version: $(cat out.txt)"
run --template
cmp -s out.txt "$prefix/share/doc/evaporator/examples/plant.toml" ||
    fail "the example plant is not what --template writes"
mkdir run && cd run
run --batch "$prefix/share/doc/evaporator/examples/plant.toml"
expect 0 "the installed example plant"
[ "$(wc -l <PRN)" = 213 ] || fail "PRN has $(wc -l <PRN) lines"
cd ..

# The manual page: found through PATH, as ~/.local/bin finds ~/.local/share/man.
page=$(PATH="$prefix/bin:$PATH" man -w evaporator) || fail "man -w evaporator found nothing"
[ "$page" = "$prefix/share/man/man1/evaporator.1" ] || fail "man -w evaporator: $page"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
MANWIDTH=80 man -E UTF-8 -l "$page" >page.txt 2>/dev/null
for section in NAME SYNOPSIS DESCRIPTION KEYS OPTIONS "PLANT FILE" "EXIT STATUS" ENVIRONMENT \
    FILES EXAMPLES; do
    grep -qx "$section" page.txt || fail "no section $section in the manual page"
done
width=$(LC_ALL=C.UTF-8 wc -L <page.txt)
[ "$width" -le 80 ] || fail "the manual page is $width columns wide at MANWIDTH=80"
run --help
grep -oE -- '--[a-z0-9-]+' out.txt | sort -u >options.txt
while read -r option; do
    grep -qF -- "$option" page.txt || fail "the manual page does not name $option"
done <options.txt
for status in 0 1 2 3 4; do
    grep -qE "^ +$status\$" page.txt || fail "the manual page has no exit status $status"
done

# bash-completion's own loader finds the installed completion through
# XDG_DATA_DIRS, as it finds ~/.local/share's.
loaded=$(XDG_DATA_DIRS="$prefix/share" bash --norc --noprofile -c '
    . /usr/share/bash-completion/bash_completion
    __load_completion evaporator && complete -p evaporator') ||
    fail "bash-completion did not load the installed completion"
[ "$loaded" = "complete -F _evaporator evaporator" ] || fail "loaded: $loaded"
echo "ok"
