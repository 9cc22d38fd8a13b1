#!/usr/bin/env bash
# Checks the include lines of every source against the table of layers (DEVELOPERS.md): a folder
# includes only the folders listed before it, so that every include runs down the house. It fails,
# naming the file and the line,
#   - on an include of a folder listed after the including one (an upward include);
#   - on a circle of includes between top-level folders, naming one include of each step;
#   - on a top-level folder holding sources that the table does not list.
# Usage: check-layers.sh [root]   (default: the repository's top).
set -euo pipefail
root=${1:-$(git rev-parse --show-toplevel)}
cd "$root"

# The layers from the ground up; a folder may include its own files and those of every folder
# before it. Folders on one line share a layer and never include each other.
layers=(
    "platform"
    "talos"
    "script"
    "media"
    "persist"
    "text"
    "map"
    "world"
    "command"
    "item"
    "actor"
    "landform"
    "ui"
    "rules"
    "dungeon"
    "app"
    "tools"
    "bench fuzz"
    "tests"
)
# Folders that hold no sources of the game: never checked, never counted as a layer.
not_sources='build|cmake|data|\.git|\.ci|\.github'

ranks=""
for rank in "${!layers[@]}"; do
    for folder in ${layers[$rank]}; do
        ranks+="$folder=$rank "
    done
done

failed=0
unlisted=$(find . -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' |
    cut -d/ -f1 | sort -u | grep -vxE "$not_sources" |
    while read -r folder; do
        case " $ranks" in *" $folder="*) ;; *) echo "$folder" ;; esac
    done)
if [ -n "$unlisted" ]; then
    echo "Folders holding sources that the table of layers does not list: $(echo $unlisted)"
    failed=1
fi

folders=()
for line in "${layers[@]}"; do
    for folder in $line; do
        [ -d "$folder" ] && folders+=("$folder")
    done
done
[ -f main.cpp ] && folders+=(main.cpp)

# One "file:line:path" a line for every quoted include whose path starts with a top-level folder.
includes=$(grep -rnE --include='*.h' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/[^"]*"' "${folders[@]}" 2>/dev/null |
    sed -E 's/^([^:]+:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/' || true)

report=$(awk -v ranks="$ranks" '
    BEGIN {
        n = split(ranks, pairs, " ")
        for (i = 1; i <= n; i++) {
            split(pairs[i], kv, "=")
            rank[kv[1]] = kv[2]
        }
        rank["main.cpp"] = rank["app"] + 0.5
    }
    {
        split($0, field, ":")
        file = field[1]; line = field[2]; path = field[3]
        from = file; sub(/\/.*/, "", from)
        to = path; sub(/\/.*/, "", to)
        if (!(to in rank) || to == from) next
        if (rank[to] > rank[from] || (rank[to] == rank[from])) {
            print "upward\t" file ":" line "\t" from "\t" to "\t" path
        }
        key = from SUBSEP to
        if (!(key in example)) {
            example[key] = file ":" line " includes \"" path "\""
            out[from] = out[from] " " to
        }
    }
    # Depth-first search over the folder graph: a grey folder met again closes a circle.
    function visit(node,    list, count, k, next_node) {
        state[node] = 1
        stack[++depth] = node
        count = split(out[node], list, " ")
        for (k = 1; k <= count; k++) {
            next_node = list[k]
            if (state[next_node] == 1) {
                circle(next_node)
            } else if (state[next_node] == 0) {
                visit(next_node)
            }
        }
        depth--
        state[node] = 2
    }
    function circle(start,    i, from_node, to_node) {
        for (i = depth; i > 0 && stack[i] != start; i--) {}
        print "circle"
        for (; i <= depth; i++) {
            from_node = stack[i]
            to_node = (i < depth) ? stack[i + 1] : start
            print "step\t" from_node " -> " to_node ": " example[from_node SUBSEP to_node]
        }
    }
    END {
        for (node in out) state[node] = 0
        for (node in out) if (state[node] == 0) visit(node)
    }
' <<<"$includes")

upward=$(awk -F'\t' '$1 == "upward" { printf "  %s: %s/ includes \"%s\"\n", $2, $3, $5 }' <<<"$report")
if [ -n "$upward" ]; then
    echo "Includes of a layer above (or beside) the including folder:"
    echo "$upward"
    failed=1
fi
circles=$(awk -F'\t' '$1 == "circle" { print "  a circle:" } $1 == "step" { print "    " $2 }' <<<"$report")
if [ -n "$circles" ]; then
    echo "Folders that include each other:"
    echo "$circles"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "layers kept"
exit "$failed"
