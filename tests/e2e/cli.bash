# The command-line tests' common part: the program given as $1 runs from a
# shell in a fresh folder, without a terminal (TERM names none, standard
# input is not a tty).
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
export TERM=no-such-terminal LANG=C.UTF-8
exec </dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs the program with the arguments (for at most $run_seconds, 60 unless
# set), standard output to $out (out.txt unless set); its status lands in
# $status, standard error in err.txt.
run() {
    set +e
    timeout "${run_seconds:-60}" "$bin" "$@" >"${out:-out.txt}" 2>err.txt
    status=$?
    set -e
}
# Fails unless standard error holds one line, the template's warning: its
# steam economy is above the number of effects (stage 5 takes the feed at
# effect 1's boiling temperature).
economy_warning_only() {
    [ "$(wc -l <err.txt)" = 1 ] &&
        grep -q '^evaporator: Предупреждение: выпарено воды на 1 кг греющего пара .*, больше числа корпусов (3)' err.txt ||
        fail "$1 wrote to stderr: $(cat err.txt)"
}
# The status the last run must have given; what is checked goes in the
# message.
expect() {
    [ "$status" = "$1" ] || fail "$2: status $status, expected $1; stderr: $(cat err.txt)"
}
