#!/usr/bin/env bash
# Fails when a lower layer includes a header of a layer above it: the engine includes no game code,
# the sound and movie code and the floor map reach only the application's shared services
# (app/persist/, app/text/), and nothing outside app/ includes a scene.
set -euo pipefail
root=${1:-$(git rev-parse --show-toplevel)}
cd "$root"
game='app|media|map|dungeon|script|actor|action|command|item|ui|adv|character|landform'
above_map='dungeon|actor|action|command|item|ui|adv|character|landform'
failed=0
check() {
    local folder=$1 forbidden=$2
    local hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($forbidden)/" "$folder" 2>/dev/null |
        grep -vE '"app/(persist|text)/' || true)
    if [ -n "$hits" ]; then
        echo "$folder/ includes a layer above it:"
        echo "$hits"
        failed=1
    fi
}
check talos "$game"
check media "app|map|$above_map"
check map "app|$above_map"
scenes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/scenes/' \
    talos media map dungeon script actor action command item ui adv character landform 2>/dev/null || true)
if [ -n "$scenes" ]; then
    echo "A scene is included below the scenes:"
    echo "$scenes"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "layers kept"
exit "$failed"
