#!/usr/bin/env bash
# Checks every source against layers.txt: a folder includes only its own
# headers and those of the folders it uses, directly or through them; no
# folder of the model uses a view or a front end; the programs beside the
# libraries (tests, benchmarks, fuzz targets) include only what their lines
# use, their own headers and the fixtures of tests/support; and no unit (a
# header with its source) includes itself through others. With --picture,
# writes the libraries as DEVELOPING.md shows them instead; without it, also
# fails when DEVELOPING.md's picture is not that one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A kind uses
order=()
while read -r folder library k rest; do
    [[ -z $folder || $folder == \#* ]] && continue
    order+=("$folder")
    kind[$folder]=$k
    uses[$folder]=$rest
done <layers.txt

is_program() { [[ ${kind[$1]} == tests || ${kind[$1]} == bench || ${kind[$1]} == fuzz ]]; }

# The folders a folder may include: itself and, through what it uses, every
# folder below it on those paths.
reach() {
    local seen=" $1 " todo=("$1") f u
    while ((${#todo[@]})); do
        f=${todo[0]}
        todo=("${todo[@]:1}")
        for u in ${uses[$f]}; do
            [[ $seen == *" $u "* ]] && continue
            seen+="$u "
            todo+=("$u")
        done
    done
    echo "$seen"
}

picture() {
    local f
    echo '```'
    for ((i = ${#order[@]} - 1; i >= 0; --i)); do
        f=${order[$i]}
        is_program "$f" && continue
        printf '%-12s %-6s uses %s\n' "$f/" "${kind[$f]}" "${uses[$f]:-nothing}"
    done
    echo '```'
}

if [[ ${1:-} == --picture ]]; then
    picture
    exit 0
fi

status=0
# The fixtures may include whatever a suite reaches.
support_reach=" "
for folder in "${order[@]}"; do
    [[ ${kind[$folder]} == tests ]] && support_reach+="$(reach "$folder") "
done
declare -A edges
check_folder() {
    local folder=$1 allowed=$2 file line target
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            target=${line#*\"}
            target=${target%%\"*}
            local unit=${file%.*}
            if [[ $target == */* ]]; then
                edges[$unit]+=" ${target%.*}"
                target=${target%/*}
            else
                edges[$unit]+=" $folder/${target%.*}"
                target=$folder
            fi
            if [[ $allowed != *" $target "* ]]; then
                echo "$file: $line: $folder may include only$allowed" >&2
                status=1
            fi
        done < <(grep -E '^\s*#\s*include\s*"' "$file" || true)
    done
}
for folder in "${order[@]}"; do
    allowed=$(reach "$folder")
    if [[ ${kind[$folder]} == model ]]; then
        for f in $allowed; do
            if [[ ${kind[$f]} != model ]]; then
                echo "layers.txt: $folder is part of the model and may not use the ${kind[$f]} $f" >&2
                status=1
            fi
        done
    fi
    if is_program "$folder"; then
        allowed+=" support bench "
    else
        for f in $allowed; do
            if [[ $f != "$folder" ]] && is_program "$f"; then
                echo "layers.txt: the library $folder may not use the program folder $f" >&2
                status=1
            fi
        done
    fi
    check_folder "$folder" "$allowed"
done
check_folder tests/support "$support_reach support "

# Circles of units: a depth-first walk that meets a unit on its own path.
declare -A state
walk() {
    local unit=$1 next
    state[$unit]=open
    path+=("$unit")
    for next in ${edges[$unit]:-}; do
        [[ $next != "$unit" && ( -e $next.h || -e $next.cpp ) ]] || continue
        if [[ ${state[$next]:-} == open ]]; then
            local i cycle=""
            for ((i = ${#path[@]} - 1; i >= 0; --i)); do
                cycle="${path[$i]} -> $cycle"
                [[ ${path[$i]} == "$next" ]] && break
            done
            echo "include circle: $cycle$next" >&2
            status=1
        elif [[ -z ${state[$next]:-} ]]; then
            walk "$next"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$unit]=done
}
for unit in "${!edges[@]}"; do
    path=()
    [[ -z ${state[$unit]:-} ]] && walk "$unit"
done

expected=$(picture)
actual=$(sed -n '/^<!-- layers -->$/,/^<!-- \/layers -->$/p' DEVELOPING.md 2>/dev/null | sed '1d;$d')
if [[ $actual != "$expected" ]]; then
    echo "DEVELOPING.md: the layers picture is not that of layers.txt; scripts/check-includes.sh --picture writes it" >&2
    status=1
fi
exit $status
