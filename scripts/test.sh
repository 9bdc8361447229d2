#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test through CTest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
cd "$here/../build"
jobs=${VELQUIN_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
ctest --output-on-failure --parallel "$jobs" --timeout 300
