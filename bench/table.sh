#!/bin/sh
# SPDX-License-Identifier: MIT
# The one table of bench/run: for exec to mapped, exec to first frame and the
# window to its first paint in process, the program against the same tree in
# plain Qt and against the label-and-pane anchor, in instructions (the
# headline: callgrind does not drift with the machine's load) and in time
# beside them, then peak resident memory and choosing all dictations; each
# figure with its target. Reads the raw figures that bench/run keeps:
#
#   bench/table.sh RESULTS_DIR    (in-process.raw, process.raw, instructions.txt)
set -eu

results=${1:?usage: $0 RESULTS_DIR}

awk '
    FILENAME ~ /instructions.txt$/ && !/^#/ { ir[$1 "," $2] = $3 }
    FILENAME ~ /in-process.raw$/ && !/^#/ { inproc[$1] = $2 }
    FILENAME ~ /process.raw$/ && FILENAME !~ /in-process/ && !/^#/ {
        side = $2; sub(/.*\//, "", side)
        if ($1 == "median") { mapped[side] = $3; framed[side] = $4; rss[side] = $5 }
        if ($1 == "pairwise") { pmapped[side] = $3; pframed[side] = $4; prss[side] = $5 }
    }
    function m(x) { return sprintf("%.1f M", x / 1e6) }
    function r(a, b) { return (a == "" || b == "" || b == 0) ? "-" : sprintf("%.3f", a / b) }
    function f(x) { return x == "" ? "-" : sprintf("%.3f", x) }
    function verdict(x, limit) { return x == "-" ? "" : sprintf("<= %s %s", limit, (x + 0 <= limit + 0) ? "met" : "MISSED") }
    function row(title, key, p, t, a, tt, ta, target,    it, ia, v) {
        it = r(ir[key "," p], ir[key "," t]); ia = r(ir[key "," p], ir[key "," a])
        v = target == "" ? "" : verdict(it, target) " (instructions /tree)"
        printf "%-36s %10s %10s %10s | %8s %8s | %8s %8s | %s\n", title, m(ir[key "," p]), m(ir[key "," t]),
            m(ir[key "," a]), it, tt, ia, ta, v
    }
    END {
        printf "%-36s %10s %10s %10s | %17s | %17s |\n", "Instructions (callgrind Ir); ratios", "program", "same tree", "anchor",
            "program/tree", "program/anchor"
        printf "%-36s %10s %10s %10s | %8s %8s | %8s %8s | %s\n", "", "", "", "", "instr", "time", "instr", "time", "target"
        row("Process: exec to window mapped", "process.mapped", "orfelka", "tree", "floor",
            f(pmapped["orfelka-floor-tree"]), f(pmapped["orfelka-floor"]), "")
        row("Process: exec to first frame", "process.frame", "orfelka", "tree", "floor",
            f(pframed["orfelka-floor-tree"]), f(pframed["orfelka-floor"]), "1.03")
        row("In process: first window, 1st paint", "window.cold", "Form1", "SameTree", "Floor", "-", "-", "")
        row("In process: later window, 1st paint", "window.warm", "Form1", "SameTree", "Floor",
            r(inproc["StartUp/Form1"], inproc["StartUp/SameTree"]), r(inproc["StartUp/Form1"], inproc["StartUp/Floor"]), "1.05")
        printf "%-36s %10.1f %10.1f %10.1f | %17s | %17s | %s\n", "Peak resident memory, MiB (median)", rss["orfelka"] / 1024,
            rss["orfelka-floor-tree"] / 1024, rss["orfelka-floor"] / 1024,
            sprintf("%+.2f MiB", prss["orfelka-floor-tree"] / 1024), sprintf("%+.2f MiB", prss["orfelka-floor"] / 1024),
            sprintf("<= +0.5 MiB over the tree %s", prss["orfelka-floor-tree"] / 1024 <= 0.5 ? "met" : "MISSED")
        s = r(inproc["SelectDictation/All41"], inproc["SelectDictation/Floor"])
        si = r(ir["select.all41,Select41"], ir["select.all41,Panes41"])
        printf "%-36s %10s %10s %10s | %17s | %8s %8s | %s\n", "SelectDictation all 41 (anchor: panes)", m(ir["select.all41,Select41"]), "",
            m(ir["select.all41,Panes41"]), "", si, s, verdict(si, "1.15") " (instructions /two plain panes)"
        print ""
        print "Time ratios: process, median of pairwise ratios of runs by turns; in process, ratio of the"
        print "medians of repetitions interleaved at random. The time of the first window in process is not"
        print "measured apart (every repetition but the first is a later window)."
    }
' "$results/instructions.txt" "$results/in-process.raw" "$results/process.raw"
