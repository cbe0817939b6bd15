#!/bin/sh
# SPDX-License-Identifier: MIT
# Process figures of the program against the floor executables, under a
# private Xvfb: exec to mapped and to first frame, and peak resident memory.
#
#   bench/process.sh [--runs N] [--warmup N] [--raw FILE] BENCH_PROCESS PROGRAM FLOOR...
#
# BENCH_PROCESS is orfelka-bench-process of the same build; the floors are
# the same-tree floor first, then the label-and-pane anchor.
set -eu

options=""
while [ $# -gt 0 ]; do
    case "$1" in
        --runs | --warmup | --raw)
            options="$options $1 $2"
            shift 2
            ;;
        *) break ;;
    esac
done
if [ $# -lt 3 ]; then
    echo "usage: $0 [--runs N] [--warmup N] [--raw FILE] BENCH_PROCESS PROGRAM FLOOR..." >&2
    exit 2
fi
bench=$1
shift

# shellcheck disable=SC2086
exec "$(dirname "$0")/../scripts/xvfb" \
    "$bench" compare $options "$@"
