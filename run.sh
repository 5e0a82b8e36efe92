#!/bin/sh
# Sets up, builds and starts the program; the current folder is its working folder.
set -eu
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" --program "$root/build" -DFUSELAGE_TESTS=OFF
exec "$root/build/app/fuselage" "$@"
