#!/bin/sh
# Installs the Debian packages the program needs when they are missing, then
# configures and builds it. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; shift

packages="cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev \
fonts-liberation fonts-dejavu-core qt6-translations-l10n python3 python3-ezdxf poppler-utils libcups2-dev"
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
