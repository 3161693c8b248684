#!/usr/bin/env bash
# A terminal that cannot address the cursor, an unknown one or none named:
# one line on standard error, exit status 1, the terminal untouched.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

check_refused() {
    local term=$1 message=$2
    rm -f "$E2E_DIR/errors.txt"
    E2E_ENV="TERMINFO=$E2E_DIR/terminfo TERM=$term" e2e_start "$BIN" "2>errors.txt"
    e2e_expect_exit 1
    [ "$(cat "$E2E_DIR/errors.txt")" = "evaporator: $message" ] ||
        e2e_fail "[TERM=$term] said '$(cat "$E2E_DIR/errors.txt")'"
    e2e_screen | grep -qF "Alt-X" && e2e_fail "[TERM=$term] drew its screen"
    e2e_expect_restored
    e2e_stop
}

BIN=$1
# A screen that can clear itself but not place the cursor.
printf 'nocup|screen without cursor addressing,\n\tcols#80, lines#25, clear=\\E[H\\E[J,\n' \
    >"$E2E_DIR/nocup.ti"
tic -o "$E2E_DIR/terminfo" "$E2E_DIR/nocup.ti"
check_refused dumb "terminal 'dumb' cannot address the cursor"
check_refused nocup "terminal 'nocup' cannot address the cursor"
check_refused no-such-terminal "unknown terminal 'no-such-terminal'"
check_refused "" "TERM is not set"
echo ok
