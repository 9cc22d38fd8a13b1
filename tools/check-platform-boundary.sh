#!/usr/bin/env bash
# Fails when a file outside platform/ includes an SDL2, OpenGL, epoxy or POSIX system header.
set -euo pipefail
root=${1:-$(git rev-parse --show-toplevel)}
cd "$root"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|GL/[^>"]*|GLES[^>"]*|EGL/[^>"]*|epoxy/[^>"]*|unistd\.h|pthread\.h|sys/[^>"]*|fcntl\.h|dlfcn\.h|dirent\.h|pwd\.h|signal\.h|termios\.h|poll\.h|semaphore\.h|iconv\.h|cpuid\.h|x86intrin\.h|windows\.h)[>"]'
hits=$(grep -rnE "$pattern" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
    talos script media persist text map world command item actor landform ui rules dungeon app 2>/dev/null || true)
if [ -n "$hits" ]; then
    echo "System headers are included outside platform/:"
    echo "$hits"
    exit 1
fi
echo "platform boundary kept"
