#!/bin/sh
# Process figures of the program against the floor executable, under a
# private Xvfb: exec to mapped and to first frame, and peak resident memory.
#
#   bench/process.sh [--runs N] [--warmup N] BENCH_PROCESS PROGRAM FLOOR
#
# BENCH_PROCESS is orfelka-bench-process of the same build.
set -eu

options=""
while [ $# -gt 3 ]; do
    options="$options $1"
    shift
done
if [ $# -ne 3 ]; then
    echo "usage: $0 [--runs N] [--warmup N] BENCH_PROCESS PROGRAM FLOOR" >&2
    exit 2
fi

# shellcheck disable=SC2086
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    "$1" compare $options "$2" "$3"
