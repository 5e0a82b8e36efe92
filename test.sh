#!/bin/sh
# Sets up, builds and runs every test, then once more under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
"$root/scripts/setup.sh" --tests "$root/build" -DFUSELAGE_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
if [ "${FUSELAGE_SKIP_SANITIZE:-}" != "1" ]; then
  "$root/scripts/setup.sh" --tests "$root/build-asan" -DFUSELAGE_TESTS=ON -DFUSELAGE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
fi
