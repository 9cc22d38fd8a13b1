#!/usr/bin/env bash
# Set-up, build and start the game on the sample data set. Only the game program and the data set it
# plays on are built, not the test programs and benchmarks.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/tools/setup.sh" default
cmake --build --preset default --target festa game_data
game_dir="$root/build/default/game"
if [ -x "$game_dir/festa" ]; then
    cd "$game_dir"
    exec ./festa
fi
echo "The build made no game program at $game_dir/festa." >&2
exit 1
