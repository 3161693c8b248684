#!/usr/bin/env bash
# The command line against hostile input and outputs: standard output that
# cannot be written gives one line and status 3; files that crashed, hung or
# misled the reader (a deep header, text outside ASCII, /dev/zero, an empty
# file, control characters) give one line naming the place and status 2,
# and leave an earlier report alone.
set -euo pipefail
# A run that hangs is a fault: 5 seconds are plenty.
run_seconds=5
. "$(dirname "$0")/cli.bash" "$1"

# The status and the one line standard error must show.
expect() {
    [ "$status" = "$1" ] || fail "$3: status $status, expected $1; stderr: $(head -c 300 err.txt)"
    [ "$(cat err.txt)" = "$2" ] || fail "$3: stderr: $(head -c 300 err.txt)"
}

"$bin" --template >plant.toml
"$bin" --batch plant.toml >/dev/null
cp PRN earlier

for args in --help --version --template "--batch plant.toml"; do
    # shellcheck disable=SC2086
    out=/dev/full run $args
    expect 3 "evaporator: standard output: No space left on device" "$args >/dev/full"
done
set +e
"$bin" --version >&- 2>err.txt
status=$?
set -e
expect 3 "evaporator: standard output: Bad file descriptor" "--version, standard output closed"
# A reader that has left: the write fails instead of ending the program.
set +e
{
    sleep 0.3
    exec "$bin" --template 2>err.txt
} | true
status=${PIPESTATUS[0]}
set -e
expect 3 "evaporator: standard output: Broken pipe" "--template to a pipe without a reader"
cmp -s PRN earlier || fail "PRN changed"

awk 'BEGIN { printf "[a"; for (i = 1; i < 400000; i++) printf ".a"; print "]" }' >deep.toml
run --batch deep.toml
expect 2 "deep.toml:1:33: key with more than 16 dotted parts" "a header of 400000 parts"
printf '[stage1]\nфамилия = 1\n' >letters.toml
run --batch letters.toml
expect 2 "letters.toml:2:1: non-ASCII character outside a string or comment" "a Cyrillic key"
printf '[ы' >open.toml
run --batch open.toml
expect 2 "open.toml:1:2: non-ASCII character outside a string or comment" "an open Cyrillic header"
run --batch /dev/zero
expect 2 "evaporator: /dev/zero: file too large" "/dev/zero"
: >empty.toml
run --batch empty.toml
expect 2 "empty.toml:1: no [stageN] table" "an empty file"
run --batch /dev/null
expect 2 "/dev/null:1: no [stageN] table" "/dev/null"
printf '[stage1]\n"a\\u001b[2Jb\\nc" = 1\n' >control.toml
run --batch control.toml
expect 2 "control.toml:2: [stage1] a\\x1b[2Jb\\nc: неизвестный ключ" "control characters in a key"
cmp -s PRN earlier || fail "PRN changed after a refused file"
[ -s out.txt ] && fail "results printed for a refused file"
echo ok
