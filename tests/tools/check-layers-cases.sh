#!/usr/bin/env bash
# The layer check on small trees: a tree that keeps the table passes; an include from a model
# folder into the run's folder, a circle between two folders of one layer and a folder the table
# does not list each fail, naming the file and the line.
# Usage: check-layers-cases.sh <path of check-layers.sh>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Writes a source file whose lines are the given includes.
source_with() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    : >"$file"
    for path in "$@"; do
        echo "#include \"$path\"" >>"$file"
    done
}

# expect <case> <wanted status> <text the output must hold>...
expect() {
    local name=$1 wanted=$2
    shift 2
    local output status
    output=$(bash "$check" "$tree" 2>&1)
    status=$?
    if [ "$status" -ne "$wanted" ]; then
        echo "FAILED $name: exit status $status, wanted $wanted; output:"
        echo "$output"
        failures=$((failures + 1))
        return
    fi
    for text in "$@"; do
        if ! grep -qF -- "$text" <<<"$output"; then
            echo "FAILED $name: the output lacks \"$text\"; output:"
            echo "$output"
            failures=$((failures + 1))
            return
        fi
    done
    echo "passed $name"
}

# A small house: the run includes the model, the model the map, main.cpp the shell.
fresh_tree() {
    tree=$(mktemp -d "$work/tree.XXXX")
    source_with "$tree/map/Cell.h"
    source_with "$tree/actor/Actor.h" "map/Cell.h" "talos/Unlisted.h"
    source_with "$tree/dungeon/Run.cpp" "actor/Actor.h" "map/Cell.h" "<vector>"
    source_with "$tree/app/Shell.cpp" "dungeon/Run.h"
    source_with "$tree/main.cpp" "app/Shell.h"
}

fresh_tree
expect "a tree that keeps the table" 0 "layers kept"

fresh_tree
source_with "$tree/actor/ActorTurns.cpp" "map/Cell.h" "dungeon/turn/TurnManager.h"
expect "a model that includes the run" 1 \
    'actor/ActorTurns.cpp:2: actor/ includes "dungeon/turn/TurnManager.h"'

fresh_tree
source_with "$tree/bench/frame.cpp" "fuzz/Seeds.h"
source_with "$tree/fuzz/Seeds.h" "map/Cell.h" "bench/Stage.h"
expect "two folders of one layer that include each other" 1 \
    "a circle:" \
    'bench -> fuzz: bench/frame.cpp:1 includes "fuzz/Seeds.h"' \
    'fuzz -> bench: fuzz/Seeds.h:2 includes "bench/Stage.h"'

fresh_tree
source_with "$tree/extras/Tool.cpp" "map/Cell.h"
expect "a folder the table does not list" 1 "the table of layers does not list: extras"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
