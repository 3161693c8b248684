#!/usr/bin/env bash
# What the command line writes lands where the user meant it: the program's
# own streams by any name are written as streams, links are replaced only
# where links may be, a file the user may write is written whatever the
# folder, the owner of a replaced file stays, any name that can exist can
# be written, and no two outputs (or an output and the plant file) are one
# file.
set -euo pipefail
. "$(dirname "$0")/cli.bash" "$1"

"$bin" --template >plant.toml
"$bin" --batch plant.toml --report expected.txt >results.txt
lines=$(wc -l <expected.txt)

# A link to the program's standard output, standard output a file: the
# report goes to the file, as with "-", and the link stays.
ln -s /proc/self/fd/1 stdout-link
for name in stdout-link /dev/stdout /dev/fd/1 ./stdout-link; do
    run --batch plant.toml --report "$name"
    expect 0 "--report $name"
    cmp -s out.txt expected.txt || fail "--report $name: standard output is not the report"
done
[ "$(readlink stdout-link)" = /proc/self/fd/1 ] || fail "the link to standard output was replaced"
[ "$(readlink /dev/stdout)" = /proc/self/fd/1 ] || fail "/dev/stdout was replaced"
# Standard error a file: the plant file is written there, after nothing else.
run --batch plant.toml --write-plant /dev/stderr
expect 0 "--write-plant /dev/stderr"
head -1 err.txt | grep -q '^# ' || fail "--write-plant /dev/stderr: $(head -3 err.txt)"
cmp -s out.txt results.txt || fail "--write-plant /dev/stderr changed the results"
# A plot to a descriptor of its own.
set +e
"$bin" --batch plant.toml --plot /dev/fd/3 >/dev/null 3>plot.svg
status=$?
set -e
expect 0 "--plot /dev/fd/3"
grep -q '^<svg\|<svg ' plot.svg || fail "--plot /dev/fd/3: no SVG in the descriptor's file"

# A link in a system folder of devices is not replaced; one to a file is
# refused there.
echo "not a report" >victim
shm_link=/dev/shm/evaporator-e2e-$$
ln -s "$PWD/victim" "$shm_link"
trap 'rm -f "$shm_link"; rm -rf "$dir"' EXIT
run --batch plant.toml --report "$shm_link"
expect 3 "--report a link in /dev/shm"
grep -qxF "Отчет не записан в $shm_link: Operation not permitted" err.txt || fail "$(cat err.txt)"
[ -L "$shm_link" ] && [ "$(cat victim)" = "not a report" ] || fail "the link in /dev/shm was followed or replaced"
rm -f "$shm_link"
echo ok
