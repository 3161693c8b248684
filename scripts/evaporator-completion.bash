# bash completion for evaporator: the options as its --help names them and,
# after --sweep, the numeric input fields of its --template. Both are asked
# of the program being completed each time; nothing is kept.

# The program the command line names, or evaporator on the PATH.
_evaporator_program() {
    local program=${COMP_WORDS[0]}
    [[ $program == \~/* ]] && program=$HOME/${program#"~/"}
    if [[ $program == */* && -x $program ]]; then
        printf '%s\n' "$program"
    else
        command -v evaporator
    fi
}

# Every --option of the usage, once, in its order; --name[=value] gives
# both forms.
_evaporator_options() {
    local text option
    local -A seen=()
    text=$("$1" --help 2>/dev/null) || return 0
    while [[ $text =~ (--[a-z0-9-]+)(\[=([a-z]+)\])? ]]; do
        for option in "${BASH_REMATCH[1]}" ${BASH_REMATCH[3]:+"${BASH_REMATCH[1]}=${BASH_REMATCH[3]}"}; do
            [[ -n ${seen[$option]:-} ]] || printf '%s\n' "$option"
            seen[$option]=1
        done
        text=${text#*"${BASH_REMATCH[0]}"}
    done
}

# "stageN.key value" for every field of the template ($2 its option).
_evaporator_fields() {
    local line stage=''
    while IFS= read -r line; do
        if [[ $line =~ ^\[(stage[0-9]+)\] ]]; then
            stage=${BASH_REMATCH[1]}
        elif [[ -n $stage && $line =~ ^([A-Za-z0-9]+)\ =\ (.*)$ ]]; then
            printf '%s %s\n' "$stage.${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        fi
    done < <("$1" "$2" 2>/dev/null)
}

# The keys --sweep takes: stageN.key of a numeric field of the template,
# stageN.key[1] .. [3] of a per-effect one (an array), and also
# stageN.key.pressure of one that --template=auto gives by its saturation
# pressure. A string is a text field, which a sweep cannot take.
_evaporator_sweep_keys() {
    local key value
    local -A byPressure=()
    while read -r key value; do
        [[ $value == "{ pressure ="* ]] && byPressure[$key]=1
    done < <(_evaporator_fields "$1" --template=auto)
    while read -r key value; do
        case $value in
            \[*) printf '%s\n' "${key}[1]" "${key}[2]" "${key}[3]" ;;
            \"*) ;;
            *) printf '%s\n' "$key" ${byPressure[$key]:+"$key.pressure"} ;;
        esac
    done < <(_evaporator_fields "$1" --template)
}

# COMPREPLY: the words (blank-separated) that begin with $2, each followed by
# $1.
_evaporator_reply() {
    mapfile -t COMPREPLY < <(compgen -S "$1" -W "$3" -- "$2")
}

_evaporator() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev='' option='' attached='' program
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    program=$(_evaporator_program) || return 0

    # bash splits --option=value into three words, "=" the middle one.
    if [[ $cur == = ]]; then
        option=$prev cur='' attached=yes
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]} attached=yes
    elif [[ $prev == --* ]]; then
        option=$prev
    fi
    # What follows a "=" or ":" that no option precedes is a sweep's or
    # --steam's value.
    if [[ -n $attached && $option != --* || $cur == : || $prev == : ]]; then
        return 0
    fi

    case $option in
        --batch | --report | --write-plant | --plot)
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return 0
            ;;
        --results)
            _evaporator_reply "" "$cur" "json csv text"
            return 0
            ;;
        --steam)
            compopt -o nospace 2>/dev/null || true
            _evaporator_reply "" "$cur" "t= p="
            return 0
            ;;
        --sweep)
            compopt -o nospace 2>/dev/null || true
            _evaporator_reply "=" "$cur" "$(_evaporator_sweep_keys "$program")"
            return 0
            ;;
        --tolerance | --max-passes | --jobs)
            return 0
            ;;
        --template)
            if [[ -n $attached ]]; then
                _evaporator_reply "" "$cur" auto
                return 0
            fi
            ;;
    esac
    if [[ -z $cur || $cur == -* ]]; then
        _evaporator_reply "" "$cur" "$(_evaporator_options "$program")"
    else
        # A plant file for the interactive program.
        compopt -o filenames 2>/dev/null || true
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -F _evaporator evaporator
