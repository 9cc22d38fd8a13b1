#!/usr/bin/env bash
# Set-up, build and run the fuzz targets of fuzz/ for the given number of seconds each (default
# 60): the named ones (e.g. "markup config"), or every one. Each starts from its seeds in
# fuzz/corpus/<name>/; new inputs go to build/fuzz/corpus/<name>/; a crash leaves its input in
# build/fuzz/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds=${1:-60}
shift || true
names=("$@")
# Leaks of system libraries that the targets cannot mend are listed there.
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$root/tools/setup.sh" fuzz
cmake --build --preset fuzz
if [ ${#names[@]} -eq 0 ]; then
    for target in build/fuzz/fuzz/fuzz_*; do
        names+=("${target##*/fuzz_}")
    done
fi
for name in "${names[@]}"; do
    target=build/fuzz/fuzz/fuzz_$name
    mkdir -p "build/fuzz/corpus/$name"
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    echo "Fuzzing $name for ${seconds} s"
    "$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix=build/fuzz/ \
        "build/fuzz/corpus/$name" "${seeds[@]}"
done
