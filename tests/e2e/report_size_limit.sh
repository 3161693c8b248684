#!/usr/bin/env bash
# A report that fails halfway, under a file-size limit smaller than the
# report, leaves the earlier one byte for byte and no temporary file, in
# both front ends: "Печать" says the printer is not ready and the program
# goes on; the batch front end exits 3 with the system's reason.
set -euo pipefail
. "$(dirname "$0")/lib.bash"
bin=$1
cd "$E2E_DIR"
"$bin" --template >plant.toml
"$bin" --batch plant.toml >/dev/null
cp PRN earlier
expect_earlier() {
    cmp -s PRN earlier || e2e_fail "$1: the earlier report changed"
    [ "$(echo PRN*)" = PRN ] || e2e_fail "$1: left behind: $(echo PRN*)"
}

set +e
(ulimit -f 2 && exec "$bin" --batch plant.toml >/dev/null 2>err.txt)
status=$?
set -e
[ "$status" = 3 ] || e2e_fail "batch under the limit: status $status"
grep -qxF "evaporator: Отчет не записан в PRN: File too large" err.txt || e2e_fail "$(cat err.txt)"
expect_earlier "batch"

# 2 KiB or 4 KiB, as the pane's shell counts blocks.
E2E_BEFORE="ulimit -f 4" e2e_start "$bin"
e2e_wait_for "Alt-X Exit"
e2e_keys M-p
e2e_wait_for "Подготовьте принтер к работе"
e2e_keys Enter
e2e_wait_for "Принтер не готов."
e2e_keys Enter
e2e_wait_gone "Принтер не готов."
expect_earlier "Печать"
e2e_keys M-x
e2e_expect_exit 0
echo ok
