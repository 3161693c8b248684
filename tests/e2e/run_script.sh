#!/usr/bin/env bash
# ./run.sh from another folder, as the README uses it: standard output is the
# program's alone, the program runs in the caller's folder with the caller's
# arguments, its exit status comes back; without arguments it starts the
# interactive program. run.sh builds in the checkout's build folder: a copy of
# the checkout here (run.sh, scripts/setup.sh) has the build folder of the
# program under test as its build, which is up to date, so the build finds
# nothing to do and must print nothing.
set -euo pipefail
. "$(dirname "$0")/lib.bash"
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

checkout=$E2E_DIR/checkout
mkdir -p "$checkout/scripts" "$E2E_DIR/work/sub"
cp "$source_dir/run.sh" "$checkout/"
cp "$source_dir/scripts/setup.sh" "$checkout/scripts/"
ln -s "$(dirname "$bin")" "$checkout/build"
[ -f "$checkout/build/CMakeCache.txt" ] || e2e_fail "no CMakeCache.txt beside $bin"
cd "$E2E_DIR/work"

fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs ../checkout/run.sh with the arguments: stdout to out.txt, stderr to
# err.txt, the exit status in $status.
run_sh() {
    set +e
    env -u TERM LANG=C.UTF-8 timeout 120 ../checkout/run.sh "$@" </dev/null >out.txt 2>err.txt
    status=$?
    set -e
}

"$bin" --template >expected.toml
run_sh --template
[ "$status" = 0 ] || fail "--template: status $status; stderr: $(cat err.txt)"
cmp -s out.txt expected.toml || fail "--template through run.sh differs: $(diff out.txt expected.toml | head -5)"
[ -s err.txt ] && fail "a built program, yet run.sh wrote to stderr: $(cat err.txt)"
mv out.txt sub/plant.toml

# The caller's folder: a relative plant file, PRN beside the caller.
run_sh --batch sub/plant.toml --results json
[ "$status" = 0 ] || fail "--batch: status $status; stderr: $(cat err.txt)"
[ "$(wc -l <err.txt)" = 1 ] && grep -q "^evaporator: Предупреждение: выпарено воды на 1 кг" err.txt ||
    fail "--batch wrote to stderr more than the template's warning: $(cat err.txt)"
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert d["status"] == "ok", d["status"]' \
    out.txt || fail "not one JSON document: $(head -c 200 out.txt)"
[ -f PRN ] || fail "no PRN in the caller's folder"
[ "$(wc -l <PRN)" = 213 ] || fail "PRN has $(wc -l <PRN) lines"
[ -e "$checkout/PRN" ] && fail "PRN written into the checkout"

# Arguments with blanks reach the program as they were given.
cp sub/plant.toml "sub/a plant.toml"
run_sh --batch "sub/a plant.toml" --report "my report.prn"
[ "$status" = 0 ] || fail "a file name with a blank: status $status; stderr: $(cat err.txt)"
cmp -s PRN "my report.prn" || fail "--report 'my report.prn' is not the report"

run_sh --bogus
[ "$status" = 2 ] || fail "--bogus: status $status, expected 2"
grep -qF "Неизвестный параметр '--bogus'" err.txt || fail "no message for --bogus: $(cat err.txt)"
[ -s out.txt ] && fail "--bogus wrote to stdout: $(cat out.txt)"

# Without arguments: the interactive program, in the caller's folder.
e2e_start "$checkout/run.sh"
e2e_wait_for "Alt-X Exit"
e2e_keys M-p
e2e_wait_for "Подготовьте принтер"
e2e_keys Enter
e2e_wait_gone "Подготовьте принтер"
e2e_keys M-x
e2e_expect_exit 0
[ -f "$E2E_DIR/PRN" ] || e2e_fail "Alt-P wrote no PRN in the folder run.sh was started from"
echo "ok"
