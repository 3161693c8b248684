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
# The feed counted, so that the template's economy draws no warning.
printf '\n[feed]\ntemperature = 20\n' >>plant.toml
"$bin" --batch plant.toml --report expected.txt >results.txt
lines=$(wc -l <expected.txt)

# One file, one purpose: two outputs, or an output and the plant file,
# naming one file are refused before anything runs, whatever the names.
cp plant.toml kept.toml
ln -s plant.toml plant-link
one_file() {
    rm -f PRN a.txt
    run "$@"
    expect 2 "$*"
    [ "$(wc -l <err.txt)" = 1 ] && grep -qF ": один и тот же файл" err.txt || fail "$*: $(cat err.txt)"
    cmp -s plant.toml kept.toml || fail "$*: the plant file changed"
    [ ! -e PRN ] && [ ! -e a.txt ] && [ ! -s out.txt ] || fail "$*: something was run"
}
one_file --batch plant.toml --report plant.toml
one_file --batch plant.toml --write-plant ./plant.toml
one_file --batch plant.toml --plot plant-link
one_file --batch ./plant.toml --write-plant "$PWD/plant.toml" --report out.txt
one_file --batch plant.toml --sweep stage1.finalConc=20,30 --plot plant.toml
one_file --batch plant.toml --report a.txt --plot ./a.txt
one_file --batch plant.toml --write-plant PRN
one_file --batch plant.toml --report a.txt --write-plant ../"$(basename "$PWD")"/a.txt
# A device is no file of its own: both go there.
run --batch plant.toml --report /dev/null --plot /dev/null --write-plant /dev/null
expect 0 "every output to /dev/null"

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
grep -qxF "evaporator: Отчет не записан в $shm_link: Operation not permitted" err.txt || fail "$(cat err.txt)"
[ -L "$shm_link" ] && [ "$(cat victim)" = "not a report" ] || fail "the link in /dev/shm was followed or replaced"
rm -f "$shm_link"

# As a user without privileges, the tests running as root.
[ "$(id -u)" = 0 ] || fail "these cases need root, to act as another user and to mount"
as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
# A root-owned PRN anyone may write, in a sticky folder: printed in place.
mkdir sticky
chmod 1777 sticky
cp plant.toml sticky/
echo earlier >sticky/PRN
chmod 0666 sticky/PRN
(cd sticky && as_user "$bin" --batch plant.toml >/dev/null 2>../err.txt) ||
    fail "a writable PRN of root's in a sticky folder: $? $(cat err.txt)"
cmp -s sticky/PRN expected.txt || fail "the PRN in the sticky folder is not the report"
[ "$(stat -c %U:%a sticky/PRN)" = root:666 ] || fail "sticky PRN: $(stat -c %U:%a sticky/PRN)"
[ -z "$(find sticky -name 'PRN.*')" ] || fail "a temporary file stayed: $(ls sticky)"
# A file on a mount point of its own cannot be renamed over: written in place.
echo earlier >mounted
echo other >source
mount --bind source mounted || fail "cannot bind-mount a file here"
run --batch plant.toml --report mounted
umount mounted
expect 0 "--report on a mount point"
cmp -s source expected.txt || fail "the file on the mount point is not the report"

# A replaced file keeps its owner and group.
echo earlier >owned
chown nobody:nogroup owned
run --batch plant.toml --report owned
expect 0 "--report a file of another owner"
[ "$(stat -c %U:%G owned)" = nobody:nogroup ] || fail "owner: $(stat -c %U:%G owned)"
cmp -s owned expected.txt || fail "the file of another owner is not the report"

# Every name that can exist can be written: the temporary one is cut.
for length in 249 250 255; do
    name=$(head -c "$length" /dev/zero | tr '\0' r)
    run --batch plant.toml --report "$name"
    expect 0 "--report a name of $length bytes"
    cmp -s "$name" expected.txt || fail "the name of $length bytes is not the report"
    rm "$name"
done
echo ok
