# Helpers for driving the built program in a real terminal (tmux).
# Each test sources this file and calls e2e_start with the program's path.

E2E_SOCKET="evap-e2e-$$"
E2E_DIR=$(mktemp -d)
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    e2e_screen >&2 || true
    exit 1
}

# Starts the program in an 80x25 UTF-8 terminal; its exit status lands in
# $E2E_DIR/status. A second argument is a redirection for the program, such
# as "2>errors.txt" (relative to $E2E_DIR). E2E_ENV may hold more variable
# assignments for the program, such as "TERM=dumb"; E2E_BEFORE a command the
# pane runs first.
e2e_start() {
    local bin=$1 redirect=${2:-}
    rm -f "$E2E_DIR/status"
    tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
        "cd '$E2E_DIR' && ${E2E_BEFORE:+$E2E_BEFORE;} env LANG=C.UTF-8 LC_ALL= TERM=xterm-256color ${E2E_ENV:-} '$bin' $redirect; echo \$? > '$E2E_DIR/status'; sleep 30"
}

# Starts an interactive shell with job control and without line editing in
# an 80x25 terminal, in $E2E_DIR.
e2e_start_shell() {
    rm -f "$E2E_DIR/status"
    tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
        "cd '$E2E_DIR' && env -i PATH='$PATH' HOME='$E2E_DIR' HISTFILE= PS1='$ ' LANG=C.UTF-8 TERM=xterm-256color bash --norc --noprofile --noediting -i"
}

e2e_screen() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }

e2e_keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }

# Types text literally (UTF-8).
e2e_type() { tmux -L "$E2E_SOCKET" send-keys -t e2e -l -- "$1"; }

# Waits until the screen contains the text (fixed string), at most 10 s.
e2e_wait_for() {
    local i
    for i in $(seq 1 100); do
        e2e_screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    e2e_fail "timed out waiting for '$1'"
}

# Waits for the program to exit and checks its status.
e2e_expect_exit() {
    local want=$1 i
    for i in $(seq 1 100); do
        [ -s "$E2E_DIR/status" ] && break
        sleep 0.1
    done
    [ -s "$E2E_DIR/status" ] || e2e_fail "the program did not exit"
    local got
    got=$(cat "$E2E_DIR/status")
    [ "$got" = "$want" ] || e2e_fail "exit status $got, expected $want"
}

# The screen line (1-based) that contains the text.
e2e_line_with() { e2e_screen | grep -F -- "$1" | head -n 1; }

# The terminal's screen state: alternate screen, the four mouse reporting
# modes (1000, 1002, any, 1006; tmux keeps one of 1000 and 1002) and the
# cursor's visibility.
e2e_screen_state() {
    tmux -L "$E2E_SOCKET" display -p -t e2e \
        '#{alternate_on} #{mouse_standard_flag}#{mouse_button_flag}#{mouse_any_flag}#{mouse_sgr_flag} #{cursor_flag}'
}

# Checks that the terminal is back in its normal state: main screen, mouse
# reporting off, cursor shown, and sane tty modes.
e2e_expect_restored() {
    local state
    state=$(e2e_screen_state)
    [ "$state" = "0 0000 1" ] || e2e_fail "terminal not restored (alternate, mouse, cursor: $state)"
    e2e_expect_tty_modes icanon echo isig icrnl opost
}

# Checks that the program holds the terminal: alternate screen, mouse on.
e2e_expect_taken() {
    local state
    state=$(e2e_screen_state)
    [ "${state% *}" = "1 0111" ] || e2e_fail "terminal not set up (alternate, mouse, cursor: $state)"
}

# The pane's tty modes as stty prints them.
e2e_stty() { stty -a -F "$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_tty}')"; }

# Checks that each named tty mode is set ("-echo" for one that is cleared).
e2e_expect_tty_modes() {
    local modes flag
    modes=" $(e2e_stty | tr ';\n' '  ') "
    for flag in "$@"; do
        [[ "$modes" == *" $flag "* ]] || e2e_fail "tty mode $flag expected; stty -a: $modes"
    done
}

# The process id of the program: the child of the pane's shell.
e2e_pid() {
    local shell
    shell=$(tmux -L "$E2E_SOCKET" display -p -t e2e '#{pane_pid}')
    pgrep -P "$shell" | head -n 1
}

# Waits until the screen no longer contains the text, at most 10 s.
e2e_wait_gone() {
    local i
    for i in $(seq 1 100); do
        e2e_screen | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    e2e_fail "'$1' stayed on the screen"
}

# Clicks the left button at a 1-based column and row (an SGR mouse report,
# as xterm sends it).
e2e_click() {
    e2e_keys -l -- $'\e'"[<0;$1;$2M"
    e2e_keys -l -- $'\e'"[<0;$1;$2m"
}

# Clicks the first character of the first place the screen shows the text.
e2e_click_on() {
    local LC_ALL=C.UTF-8 row=0 line before  # ${#before} counts characters
    while IFS= read -r line; do
        row=$((row + 1))
        case "$line" in
            *"$1"*)
                before=${line%%"$1"*}
                e2e_click $((${#before} + 1)) "$row"
                return 0
                ;;
        esac
    done < <(e2e_screen)
    e2e_fail "nothing to click: '$1' is not on the screen"
}

# Ends the session, so that e2e_start can run the program again.
e2e_stop() {
    tmux -L "$E2E_SOCKET" kill-session -t e2e 2>/dev/null || true
    rm -f "$E2E_DIR/status"
}
