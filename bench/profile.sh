#!/bin/sh
# SPDX-License-Identifier: MIT
# Instruction counts of start-up under callgrind, which do not drift with the
# machine's load: the program against the same tree in plain Qt and against
# the label-and-pane anchor, in process (the window alone: cold, the first
# window of a process; warm, every later one) and as a process under Xvfb
# from exec until the window is mapped and until its first frame is sent.
# Writes the annotated profiles beside the figures, and the raw counts to
# BUILD_DIR/bench/results/instructions.txt for bench/table.sh.
#
#   bench/profile.sh [BUILD_DIR]        (default build-release)
set -eu

build=${1:-build-release}
results="$build/bench/results"
out="$results/profile"
raw="$results/instructions.txt"
mkdir -p "$out"
warm=10

# The total Ir of a callgrind output file.
total() {
    sed -n 's/^totals: *//p' "$1" | head -n 1
}

annotate() {
    callgrind_annotate --inclusive=yes "$1" 2>/dev/null | sed -n '/file:function/,$p' | head -n 80 >"$2"
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

echo "# figure side instructions" >"$raw"

for phase in Cold Warm; do
    for window in Form1 SameTree Floor; do
        file="$out/$phase.$window.callgrind"
        rm -f "$file"
        valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no \
            "--toggle-collect=*Profiled${phase}StartUp*" \
            "$build/bench/orfelka-bench" --profile=$window --warm=$warm >/dev/null 2>&1
        annotate "$file" "$out/$phase.$window.txt"
        count=$(total "$file")
        [ $phase = Warm ] && count=$((count / warm))
        echo "window.$(echo $phase | tr CW cw) $window $count" >>"$raw"
    done
done

# Choosing all 41 dictations against setting the same texts into two plain
# panes, per round.
rounds=5
for side in Select41 Panes41; do
    file="$out/$side.callgrind"
    rm -f "$file"
    valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no \
        "--toggle-collect=*ProfiledSelection*" \
        "$build/bench/orfelka-bench" --profile=$side --warm=$rounds >/dev/null 2>&1
    annotate "$file" "$out/$side.txt"
    echo "select.all41 $side $(($(total "$file") / rounds))" >>"$raw"
done

# Exec to mapped and to first frame: callgrind dumps a first part just
# before the window is mapped (xcb_map_window) and a second one when the
# first frame has gone to the server (the first image put after that);
# the rest runs to the close.
for name in orfelka tree floor; do
    case $name in
        orfelka) executable="$build/bin/orfelka" ;;
        tree) executable="$build/bench/orfelka-floor-tree" ;;
        floor) executable="$build/bench/orfelka-floor" ;;
    esac
    rm -f "$out/process.$name.callgrind"*
    "$(dirname "$0")/../scripts/xvfb" \
        "$build/bench/orfelka-bench-process" once --timeout-s 300 -- \
        valgrind --tool=callgrind --dump-before=xcb_map_window \
        --dump-after=xcb_shm_put_image --dump-after=xcb_put_image \
        --callgrind-out-file="$out/process.$name.callgrind" "$executable" >/dev/null 2>&1
    annotate "$out/process.$name.callgrind.1" "$out/process.$name.txt"
    mapped=$(total "$out/process.$name.callgrind.1")
    framed=$((mapped + $(total "$out/process.$name.callgrind.2")))
    echo "process.mapped $name $mapped" >>"$raw"
    echo "process.frame $name $framed" >>"$raw"
done

# The profile of the program's start-up beside the same tree's, per
# function, for the difference that is the program's own.
callgrind_annotate --inclusive=yes "$out/process.orfelka.callgrind.1" "$out/process.orfelka.callgrind.2" 2>/dev/null \
    | sed -n '/file:function/,$p' | head -n 200 >"$out/process.orfelka.frame.txt"
callgrind_annotate --inclusive=yes "$out/process.tree.callgrind.1" "$out/process.tree.callgrind.2" 2>/dev/null \
    | sed -n '/file:function/,$p' | head -n 200 >"$out/process.tree.frame.txt"

{
    echo "Instruction counts (callgrind Ir)"
    printf '%-40s %14s %14s %14s %9s %9s\n' "" "program" "same tree" "anchor" "/tree" "/anchor"
    for figure in window.cold window.warm process.mapped process.frame select.all41; do
        case $figure in
            window.cold) title="In process, first window to first paint"; a=Form1; b=SameTree; c=Floor ;;
            window.warm) title="In process, later window to first paint"; a=Form1; b=SameTree; c=Floor ;;
            process.mapped) title="Process, exec to window mapped"; a=orfelka; b=tree; c=floor ;;
            process.frame) title="Process, exec to first frame"; a=orfelka; b=tree; c=floor ;;
            select.all41) title="SelectDictation all 41 (floor: panes)"; a=Select41; b=Panes41; c=Panes41 ;;
        esac
        p=$(awk -v f=$figure -v s=$a '$1 == f && $2 == s { print $3 }' "$raw")
        t=$(awk -v f=$figure -v s=$b '$1 == f && $2 == s { print $3 }' "$raw")
        f=$(awk -v f=$figure -v s=$c '$1 == f && $2 == s { print $3 }' "$raw")
        printf '%-40s %14s %14s %14s %9s %9s\n' "$title" "$p" "$t" "$f" "$(ratio "$p" "$t")" "$(ratio "$p" "$f")"
    done
} >"$out/summary.txt"

cat "$out/summary.txt"
echo "Profiles (inclusive): $out/*.txt"
