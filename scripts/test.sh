#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   1. the link tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
#   2. the fuzz targets for a bounded time,
#   3. a smoke run of the screen gallery (one theme, one language; fails on a QML warning),
#   4. the whole suite under ctest (its summary closes the run).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
jobs="$(nproc)"

if [ "$(id -u)" -eq 0 ]; then
  "$top/scripts/install-deps.sh"
else
  "$top/scripts/install-deps.sh" || { echo "run as root to install missing packages" >&2; exit 1; }
fi

build="${KX30_BUILD_DIR:-$top/build}"

# Sanitizer run of the decoding and link code.
if [ -z "${KX30_SKIP_SANITIZE:-}" ]; then
  cmake -S "$top" -B "$build-asan" -DCMAKE_BUILD_TYPE=Debug -DKX30_SANITIZE=ON >/dev/null
  cmake --build "$build-asan" -j "$jobs" --target sanitize_tests >/dev/null
  (cd "$build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     ctest -L sanitize --output-on-failure -j "$jobs")
fi

# Fuzzing of the serial scan, block check and reassembly.
if [ -z "${KX30_SKIP_FUZZ:-}" ] && [ -f "$top/scripts/fuzz.sh" ]; then
  "$top/scripts/fuzz.sh" "${KX30_FUZZ_SECONDS:-60}"
fi

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

# Every gallery entry rendered once, in one theme and one language.
if [ -z "${KX30_SKIP_GALLERY:-}" ]; then
  KX30_BUILD_DIR="$build" "$top/scripts/gallery.sh" --smoke --out "$build/gallery-smoke"
fi

cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
