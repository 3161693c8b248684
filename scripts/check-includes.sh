#!/usr/bin/env bash
# Fails on an include that runs from a lower layer to a higher one. Each
# folder may include its own headers and those of the folders listed for it.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [tui/driver]="tui/driver"
    [tui]="tui"
    [core]="core tui/driver"
    [steam]="steam"
    [ui]="ui core tui"
    [stages]="stages ui core tui"
    [report]="report stages ui core tui"
    [batch]="batch report stages ui core tui"
    [app]="app batch report stages ui core tui"
)

status=0
for folder in "${!allowed[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            target=${line#*\"}
            target=${target%%\"*}
            ok=0
            for prefix in ${allowed[$folder]}; do
                [[ $target == "$prefix"/* ]] && ok=1
            done
            if ((!ok)); then
                echo "$file: $line: $folder may include only ${allowed[$folder]}" >&2
                status=1
            fi
        done < <(grep -E '^\s*#\s*include\s*"' "$file" || true)
    done
done
exit $status
