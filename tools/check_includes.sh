#!/usr/bin/env bash
# Fails when a file under src/ includes a folder above its own.  The house,
# from the ground floor up: board < tactics < analysis < display < play <
# engine < records < game < window, gtp.  platform/ may be included from every
# floor and itself stands below board/, so it includes none of the floors;
# window/ and gtp/ are the two front ends and do not include each other.
# Usage: tools/check_includes.sh [source root]   (default: the repository)
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
order=(board tactics analysis display play engine records game window gtp)
rank() {
    local i
    for i in "${!order[@]}"; do
        [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}
# Allowed upward includes, one "file -> folder" a line, each with its reason.
# None are needed today.
allowed=()

bad=0
while IFS= read -r -d '' f; do
    rel=${f#"$root"/src/}
    me=${rel%%/*}
    [ "$me" = "$rel" ] && continue # a file at the top of src/ (the window program's main)
    a=$(rank "$me") # -1: platform/, below every floor
    while IFS= read -r to; do
        b=$(rank "$to")
        [ "$b" -lt 0 ] && continue
        up=0
        if [ "$me" = window ] || [ "$me" = gtp ]; then
            [ "$to" = window ] || [ "$to" = gtp ] && [ "$to" != "$me" ] && up=1
        elif [ "$b" -gt "$a" ]; then
            up=1
        fi
        [ "$up" = 1 ] || continue
        ok=0
        for e in "${allowed[@]+"${allowed[@]}"}"; do [ "$e" = "src/$rel -> $to" ] && ok=1; done
        [ "$ok" = 1 ] && continue
        echo "src/$rel includes $to/, a floor above $me/"
        bad=1
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1|p' "$f")
done < <(find "$root/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "$bad" = 0 ] && echo "includes: every folder includes only folders below it"
exit "$bad"
