#!/usr/bin/env bash
# Where the report goes, in both front ends: a link named PRN is replaced,
# never followed; an earlier report's permission bits are kept; a pipe
# without a reader is refused at once; a PRN the user may not write is
# refused, and a writable one in a directory that takes no temporary file
# is written in place.
set -euo pipefail
. "$(dirname "$0")/lib.bash"
bin=$1
cd "$E2E_DIR"
"$bin" --template >plant.toml

# Runs the batch front end (arguments after the file); its status lands in
# $status, its standard error in err.txt.
batch() {
    set +e
    timeout 10 "$bin" --batch plant.toml "$@" >/dev/null 2>err.txt
    status=$?
    set -e
}
# Prints from a fresh interactive program, which must take the report.
print_interactively() {
    e2e_start "$bin"
    e2e_wait_for "Alt-X Exit"
    e2e_keys M-p
    e2e_wait_for "Подготовьте принтер к работе"
    e2e_keys Enter
    e2e_wait_gone "Подготовьте принтер к работе"
    e2e_screen | grep -qF "Принтер не готов." && e2e_fail "the printer was reported not ready"
    e2e_keys M-x
    e2e_expect_exit 0
    e2e_stop
}
expect_report() {
    [ -f PRN ] && [ ! -L PRN ] || e2e_fail "$1: PRN is not a plain file"
    [ "$(wc -l <PRN)" = 213 ] || e2e_fail "$1: PRN has $(wc -l <PRN) lines"
}

mkdir outside
echo "not a report" >outside/victim
for front in batch print_interactively; do
    rm -f PRN
    ln -s outside/victim PRN
    $front
    [ "$(cat outside/victim)" = "not a report" ] || e2e_fail "$front wrote through the link"
    expect_report "$front, a link"
    rm PRN
    ln -s outside/new PRN
    $front
    [ -e outside/new ] && e2e_fail "$front created the file a dangling link names"
    expect_report "$front, a dangling link"

    echo earlier >PRN
    chmod 0600 PRN
    $front
    [ "$(stat -c %a PRN)" = 600 ] || e2e_fail "$front: PRN 0600 became $(stat -c %a PRN)"
    expect_report "$front, PRN 0600"
done

rm PRN
mkfifo PRN fifo
batch
[ "$status" = 3 ] || e2e_fail "a pipe without a reader: status $status"
grep -qxF "evaporator: Отчет не записан в PRN: No such device or address" err.txt || e2e_fail "$(cat err.txt)"
batch --report fifo
[ "$status" = 3 ] || e2e_fail "--report to a pipe without a reader: status $status"

# The user's permissions count: as a user without privileges where the
# tests run as root.
as_user() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        "$@"
    fi
}
mkdir shared
cp plant.toml shared/
echo earlier >shared/PRN
chmod 0777 shared
chmod 0444 shared/PRN
set +e
(cd shared && as_user "$bin" --batch plant.toml >/dev/null 2>../err.txt)
status=$?
set -e
[ "$status" = 3 ] || e2e_fail "a PRN the user may not write: status $status"
grep -qxF "evaporator: Отчет не записан в PRN: Permission denied" err.txt || e2e_fail "$(cat err.txt)"
[ "$(cat shared/PRN)" = earlier ] || e2e_fail "a PRN the user may not write was replaced"

chmod 0666 shared/PRN
chmod 0555 shared
(cd shared && as_user "$bin" --batch plant.toml >/dev/null) ||
    e2e_fail "a writable PRN in a directory without write permission: $?"
(cd shared && expect_report "PRN written in place")
chmod 0755 shared
echo ok
