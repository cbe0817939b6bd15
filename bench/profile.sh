#!/bin/sh
# Instruction counts of start-up under callgrind, which do not drift with the
# machine's load: the program against its floor, in process (the window
# alone: cold, the first window of a process; warm, every later one) and as
# a process under Xvfb from exec until the window is mapped. Writes the
# annotated profiles beside the figures.
#
#   bench/profile.sh [BUILD_DIR]        (default build-release)
set -eu

build=${1:-build-release}
out="$build/bench/results/profile"
mkdir -p "$out"
warm=10


# The total Ir of a callgrind output file.
total() {
    sed -n 's/^totals: *//p' "$1" | head -n 1
}

annotate() {
    callgrind_annotate --inclusive=yes "$1" 2>/dev/null | sed -n '/file:function/,$p' | head -n 60 >"$2"
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

echo "Instruction counts (callgrind Ir)" >"$out/summary.txt"
printf '%-40s %16s %16s %8s\n' "" "program" "floor" "ratio" >>"$out/summary.txt"

for phase in Cold Warm; do
    for window in Form1 Floor; do
        file="$out/$phase.$window.callgrind"
        rm -f "$file"
        valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no \
            "--toggle-collect=*Profiled${phase}StartUp*" \
            "$build/bench/orfelka-bench" --profile=$window --warm=$warm >/dev/null 2>&1
        annotate "$file" "$out/$phase.$window.txt"
    done
    program=$(total "$out/$phase.Form1.callgrind")
    floor=$(total "$out/$phase.Floor.callgrind")
    if [ $phase = Warm ]; then
        program=$((program / warm))
        floor=$((floor / warm))
    fi
    printf '%-40s %16s %16s %8s\n' "In process, $(echo $phase | tr CW cw) window to first paint" \
        "$program" "$floor" "$(ratio "$program" "$floor")" >>"$out/summary.txt"
done

# Exec to mapped: callgrind dumps a first part just before the window is
# mapped (xcb_map_window), which is the figure; the rest runs to the close.
for name in orfelka floor; do
    case $name in
        orfelka) executable="$build/app/orfelka" ;;
        floor) executable="$build/bench/orfelka-floor" ;;
    esac
    rm -f "$out/process.$name.callgrind"*
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
        "$build/bench/orfelka-bench-process" once --timeout-s 300 -- \
        valgrind --tool=callgrind --dump-before=xcb_map_window \
        --callgrind-out-file="$out/process.$name.callgrind" "$executable" >/dev/null 2>&1
    annotate "$out/process.$name.callgrind.1" "$out/process.$name.txt"
done
program=$(total "$out/process.orfelka.callgrind.1")
floor=$(total "$out/process.floor.callgrind.1")
printf '%-40s %16s %16s %8s\n' "Process, exec to window mapped" "$program" "$floor" "$(ratio "$program" "$floor")" \
    >>"$out/summary.txt"

cat "$out/summary.txt"
echo "Profiles (inclusive, top 60): $out/*.txt"
