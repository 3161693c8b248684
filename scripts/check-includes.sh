#!/usr/bin/env bash
# Checks every source of the program against layers.txt: a folder includes
# only its own headers and those of the folders it uses, directly or through
# them, and no folder of the model uses a view. With --picture, writes the
# layers as DEVELOPING.md shows them instead; without it, also fails when
# DEVELOPING.md's picture is not that one.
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
        printf '%-12s %-6s uses %s\n' "$f/" "${kind[$f]}" "${uses[$f]:-nothing}"
    done
    echo '```'
}

if [[ ${1:-} == --picture ]]; then
    picture
    exit 0
fi

status=0
for folder in "${order[@]}"; do
    allowed=$(reach "$folder")
    if [[ ${kind[$folder]} == model ]]; then
        for f in $allowed; do
            if [[ ${kind[$f]} != model ]]; then
                echo "layers.txt: $folder is part of the model and may not use the view $f" >&2
                status=1
            fi
        done
    fi
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            target=${line#*\"}
            target=${target%%\"*}
            target=${target%/*}
            if [[ $allowed != *" $target "* ]]; then
                echo "$file: $line: $folder may include only$allowed" >&2
                status=1
            fi
        done < <(grep -E '^\s*#\s*include\s*"' "$file" || true)
    done
done

expected=$(picture)
actual=$(sed -n '/^<!-- layers -->$/,/^<!-- \/layers -->$/p' DEVELOPING.md 2>/dev/null | sed '1d;$d')
if [[ $actual != "$expected" ]]; then
    echo "DEVELOPING.md: the layers picture is not that of layers.txt; scripts/check-includes.sh --picture writes it" >&2
    status=1
fi
exit $status
