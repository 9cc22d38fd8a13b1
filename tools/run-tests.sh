#!/usr/bin/env bash
# Set-up, build and every test, headless, for each preset given (default: "default").
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default)
"$root/tools/setup.sh" "${presets[@]}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for preset in "${presets[@]}"; do
    cmake --build --preset "$preset"
    status=0
    ctest --preset "$preset" || status=$?
    if [ "$status" -ne 0 ]; then
        "$root/tools/failed-test-output.sh" "build/$preset"
        exit "$status"
    fi
done
