#!/bin/sh
# Installs the Debian packages that are missing, then configures and builds.
# Usage: scripts/setup.sh [--program | --tests] BUILD_DIR [cmake options...]
#   --program  what the program needs to build and run (run.sh)
#   --tests    that, and what the tests, the benchmarks and the checks of
#              printed and exported files need (test.sh; the default)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
set_name=tests
case "${1:-}" in
  --program) set_name=program; shift ;;
  --tests) shift ;;
esac
build=$1; shift

# CUPS tells the program a stopped print queue; Debian's Qt needs the GL headers to build against.
program="cmake ninja-build g++ qt6-base-dev libgl-dev libcups2-dev \
fonts-liberation fonts-dejavu-core qt6-translations-l10n"
# GoogleTest, Google Benchmark, the DXF reader and the PDF tools the tests read printouts with.
tests="libgtest-dev libbenchmark-dev python3 python3-ezdxf poppler-utils"
if [ "$set_name" = program ]; then packages=$program; else packages="$program $tests"; fi

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installation des paquets manquants :$missing"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
