#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and the sanitizers in build-fuzz/ and runs each in
# turn, starting from its seeds in fuzz/seeds/ and keeping what it finds in build-fuzz/corpus/.
#
#   bash scripts/fuzz.sh [SECONDS_PER_HARNESS] [HARNESS...]
#
# Defaults: 600 seconds each, every harness. FUZZ_CPUS (default "0,1") names the cores the
# fuzzers may use (the machines are shared); FUZZ_RUNS bounds the inputs per harness instead of
# the time. A crash, a leak, an oracle failure or an input slower than 1 s stops that harness and
# leaves the input in build-fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
build=$top/build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELQUIN_FUZZ=ON "${launcher[@]}"
cmake --build "$build" --target velquin_fuzzers --parallel "${VELQUIN_JOBS:-2}"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=($(ls "$top/fuzz/seeds"))
fi
cpus=${FUZZ_CPUS:-0,1}
workers=$(( $(tr ',' '\n' <<<"$cpus" | wc -l) ))
mkdir -p "$build/findings"
# Harnesses of readers that take a path write each input to a file: in memory, not on the disk.
tmp=/dev/shm
[ -d "$tmp" ] && [ -w "$tmp" ] || tmp=${TMPDIR:-/tmp}
status=0
for name in "${harnesses[@]}"; do
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  echo "== $name"
  # A small quarantine for freed memory: with the default 256 MiB every allocation lands on pages
  # the process has not touched yet, and first touches of pages cost more than the harness itself.
  (cd "$build/findings" && TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
    LSAN_OPTIONS=suppressions="$top/fuzz/lsan.supp" \
    taskset -c "$cpus" "$build/fuzz/fuzz_$name" "$corpus" "$top/fuzz/seeds/$name" \
      -jobs="$workers" -workers="$workers" -timeout=1 -rss_limit_mb=2048 -malloc_limit_mb=512 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "${limit[@]}") || status=1
done
exit $status
