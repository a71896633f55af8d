#!/usr/bin/env bash
# Builds the link fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) in its own
# build folder and runs it for the given number of seconds (default 60).
# Exits non-zero on any crash, sanitizer report or failed check.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: seconds must be a whole number" >&2; exit 2 ;;
esac
build="${KX30_FUZZ_BUILD_DIR:-$top/build-fuzz}"
jobs="$(nproc)"

CC=clang CXX=clang++ cmake -S "$top" -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX30_FUZZ=ON -DKX30_BUILD_TESTS=OFF -DKX30_BUILD_TOOLS=OFF \
  -DKX30_COMPONENTS="crc;displayinterface" >/dev/null
cmake --build "$build" -j "$jobs" --target kx30-fuzz-link >/dev/null

fuzzer="$build/fuzz/kx30-fuzz-link"
corpus="$build/fuzz/corpus"
artifacts="$build/fuzz/artifacts"
mkdir -p "$corpus" "$artifacts"

echo "fuzz.sh: running the link fuzzer for ${seconds} s"
set +e
ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>"$build/fuzz/last-run.log"
rc=$?
set -e
tail -n 20 "$build/fuzz/last-run.log"
if [ "$rc" -ne 0 ]; then
  grep -m 5 -E "ERROR:|SUMMARY:|runtime error" "$build/fuzz/last-run.log" >&2 || true
  echo "fuzz.sh: the fuzzer failed (status $rc); input saved in $artifacts, log in $build/fuzz/last-run.log" >&2
  exit 1
fi
echo "fuzz.sh: no crash in ${seconds} s"
