#!/usr/bin/env bash
# Configures and builds the project in build/ (Release with debug information).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# ccache, when installed, lets a rebuild of an unchanged file cost nothing.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
# At most four jobs unless VELQUIN_JOBS says otherwise: the build machines are shared.
jobs=${VELQUIN_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
cmake --build "$top/build" --parallel "$jobs"
