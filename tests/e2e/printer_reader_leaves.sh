#!/usr/bin/env bash
# "Печать" to a pipe named PRN whose reader goes away during the print: the
# printer is not ready, and the program goes on (SIGPIPE does not end it).
# The reader shrinks the pipe to one page, less than the report, reads the
# first byte and leaves, so no print can get through: the rest of the report
# meets a full pipe or, once the reader has left, one without a reader.
# Which of the two is a race; the print is tried eight times, so that a
# program that a write to a pipe without a reader ends does not pass.
set -euo pipefail
. "$(dirname "$0")/lib.bash"

mkfifo "$E2E_DIR/PRN"
reader() {
    (cd "$E2E_DIR" && exec perl -e '
        use Fcntl;
        sysopen(my $pipe, "PRN", O_RDONLY | O_NONBLOCK) or die "open: $!";
        fcntl($pipe, 1031, 4096) or die "F_SETPIPE_SZ (1031): $!";
        open(my $ready, ">", "ready") or die;
        close($ready);
        my $bits = "";
        vec($bits, fileno($pipe), 1) = 1;
        select(my $readable = $bits, undef, undef, 20) or die "nothing written";
        sysread($pipe, my $byte, 1);
        close($pipe);')
}

e2e_start "$1"
e2e_wait_for "Alt-X Exit"
for try in 1 2 3 4 5 6 7 8; do
    rm -f "$E2E_DIR/ready"
    reader &
    pid=$!
    for _ in $(seq 1 100); do
        [ -e "$E2E_DIR/ready" ] && break
        sleep 0.05
    done
    e2e_keys M-p
    e2e_wait_for "Подготовьте принтер к работе"
    e2e_keys Enter
    sleep 0.2
    [ -s "$E2E_DIR/status" ] && e2e_fail "try $try: the program ended with status $(cat "$E2E_DIR/status")"
    e2e_wait_for "Принтер не готов."
    e2e_keys Enter
    e2e_wait_gone "Принтер не готов."
    wait "$pid" || e2e_fail "try $try: the reader failed"
done
e2e_keys M-x
e2e_expect_exit 0
e2e_expect_restored
echo ok
