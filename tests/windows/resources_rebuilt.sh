#!/bin/sh
# SPDX-License-Identifier: MIT
# After an edit of the icon or of the manifest, the next build of the program
# compiles its resource script anew: windres writes no dependency file, so
# the build itself must name what the script includes.
#
# usage: resources_rebuilt.sh CMAKE BUILD_DIR RESOURCE_OBJECT INPUT...
#   touches each INPUT in turn, builds the target orfelka and checks that
#   RESOURCE_OBJECT was written again.
set -u
cmake=$1
build=$2
resources=$3
shift 3

failures=0
for input in "$@"; do
    before=$(stat -c %.9Y "$resources") || exit 1
    touch "$input"
    "$cmake" --build "$build" --target orfelka >/dev/null || { echo "FAIL: the build failed after touching $input" >&2; exit 1; }
    [ "$(stat -c %.9Y "$resources")" != "$before" ] || {
        echo "FAIL: $(basename "$input") was touched, but the build kept the old $(basename "$resources")" >&2
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ]
