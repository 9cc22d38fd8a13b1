#!/usr/bin/env bash
# Prints what each failed test of the last ctest run in a build tree wrote, from ctest's own log,
# so that it stands at the end of a long run's output: ./failed-test-output.sh build/default
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
    /^[0-9]+\/[0-9]+ Testing: / { block = ""; inBlock = 1 }
    inBlock { block = block $0 "\n" }
    /^Test Passed\.$/ || /^Test Pass Reason:$/ { inBlock = 0 }
    inBlock && / time elapsed: / {
        printf "==== output of a failed test ====\n%s", block
        inBlock = 0
    }
' "$log"
