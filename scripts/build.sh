#!/usr/bin/env bash
# Configures and builds the project in build/ (Release with debug information). With arguments,
# builds only those targets (run.sh builds the program and its browser module).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# ccache, when installed, lets a rebuild of an unchanged file cost nothing. It caches a source
# compiled with a precompiled header only when told not to mind the header's time stamps and
# definitions (the header itself is part of what it hashes).
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
# A configured tree is not configured again (the build itself re-runs CMake when a CMake file
# changed), unless it was configured without the benchmarks: it would keep old benchmark programs.
if [ ! -f "$top/build/build.ninja" ] || ! grep -qx 'VELQUIN_BENCHMARKS:BOOL=ON' "$top/build/CMakeCache.txt"; then
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUIN_BENCHMARKS=ON \
    "${launcher[@]}"
fi
# At most four jobs unless VELQUIN_JOBS says otherwise: the build machines are shared.
jobs=${VELQUIN_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$top/build" --parallel "$jobs" "${targets[@]}"
