#!/usr/bin/env bash
# Set-up, build and start the game on the sample data set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/tools/setup.sh" default
cmake --build --preset default
game_dir="$root/build/default/game"
if [ -x "$game_dir/festa" ]; then
    cd "$game_dir"
    exec ./festa
fi
echo "Built everything; there is no game program to start yet."
