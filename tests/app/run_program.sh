#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the real program on a real X server under strace, as a user would
# start it but with a command line full of toolkit options and a fresh HOME,
# closes its window the way a window manager's close box does, and checks:
# the exit code is 0; the window is 851 x 613 and centred on the screen;
# no file is opened for writing or created, no other program is started,
# the style sheet named on the command line is never opened, HOME and the
# runtime folder stay empty, and no process of the run outlives it.
#
# The same in the environments of a bare X session: no session bus address
# (libdbus would start a bus of its own), no XDG_RUNTIME_DIR or one naming a
# missing folder (Qt would create it). Where a session bus or an
# accessibility bus (AT_SPI_BUS_ADDRESS) is given, the program still
# connects to it; Qt 5 finds the accessibility bus through the session bus
# only (ORFELKA_QT_MAJOR=5 says the program is built with it).
#
# usage: run_program.sh ORFELKA CLOSER   (inside xvfb-run, screen 1280x1024)
set -u
orfelka=$1
closer=$2
. "$(dirname "$0")/../support/traced_run.sh"

work=$(mktemp -d)
sheet="$work/red.qss"
echo 'QWidget { background: red; }' > "$sheet"

name=""
fail() {
    echo "FAIL: ${name:+$name: }$*" >&2
    failures=$((failures + 1))
}

bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Names on the bus at ADDRESS, the asker's own included.
bus_names() {
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames \
        | grep -c -E 'string ":'
}

# run NAME ENV=VALUE...: one run in a bare environment plus ENV.
run() {
    name=$1
    shift
    before=$failures
    rm -rf "$work/home" "$work/runtime" "$work/tmp"
    mkdir "$work/home" "$work/runtime" "$work/tmp"
    chmod 700 "$work/runtime"
    # shellcheck disable=SC2046
    env -i PATH="$PATH" DISPLAY="$DISPLAY" ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} \
        HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb ORFELKA_RUN="$work" \
        ${asan_options:+ASAN_OPTIONS="$asan_options"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@" \
        strace -f -qq -e trace=%file,%desc -o "$work/trace" \
        "$orfelka" -reverse -style windows -stylesheet "$sheet" -qwindowgeometry 300x200+5+5 &
    pid=$!

    geometry=$("$closer" "Орфелька" 60 "$during") || { kill "$pid" 2>/dev/null; fail "the window did not show or close"; }
    # strace ends when every process of the run has ended.
    if ! wait_until 10 gone "$pid"; then
        fail "the run did not end: a process of it lives on"
        for p in $(processes_with "ORFELKA_RUN=$work"); do
            kill "$p" 2>/dev/null
        done
    fi
    wait "$pid"
    rc=$?

    [ "$rc" -eq 0 ] || fail "exit code $rc"
    [ "$geometry" = "851x613+214+205" ] || fail "window at $geometry, expected 851x613+214+205"

    # The command line itself is in the execve line; nothing else may name it.
    if grep -v 'execve(' "$work/trace" | grep -F -q "$sheet"; then
        grep -v 'execve(' "$work/trace" | grep -F "$sheet" >&2
        fail "the style sheet of the command line was looked at"
    fi

    trace_verdicts "$work/trace" "$orfelka"

    left=$(find "$work/home" "$work/runtime" "$work/tmp" -mindepth 1)
    [ -z "$left" ] || { echo "$left" >&2; fail "files left in HOME, TMPDIR or the runtime folder"; }

    leftover_processes "ORFELKA_RUN=$work"
    [ "$failures" -ne "$before" ] || echo "ok: $name: exit code 0, $geometry, nothing written"
}

failures=0
during=""
# LeakSanitizer cannot run under strace; in a sanitizer build the other
# checks of the run stay on.
asan_options=$(sanitizer_options "$orfelka")
run "a desktop session's environment" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
run "no session bus, no XDG_RUNTIME_DIR"
run "XDG_RUNTIME_DIR naming a missing folder" XDG_RUNTIME_DIR="$work/missing"
[ ! -e "$work/missing" ] || fail "the missing runtime folder was created"
: >"$work/file"
run "XDG_RUNTIME_DIR naming a file" XDG_RUNTIME_DIR="$work/file"
run "XDG_RUNTIME_DIR open to all" XDG_RUNTIME_DIR="$work/tmp"

# A bus of the test's own, standing for the session bus and for the
# accessibility bus: while the window is up, the program is on it.
mkdir "$work/bus"
dbus-daemon --session --address="unix:dir=$work/bus" --nofork --print-address=3 3>"$work/bus-address" 2>/dev/null &
bus=$!
wait_until 10 test -s "$work/bus-address" || fail "no bus of the test's own"
address=$(head -n 1 "$work/bus-address")
alone=$(bus_names "$address")
printf '#!/bin/sh\n[ "$(dbus-send --bus="%s" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames | grep -c -E '"'"'string ":'"'"')" -gt %s ] && touch "%s/on-bus"\n' \
    "$address" "$alone" "$work" >"$work/on-bus.sh"
during="sh $work/on-bus.sh"
run "an accessibility bus and no session bus" AT_SPI_BUS_ADDRESS="$address"
# Qt 5's bridge knows no AT_SPI_BUS_ADDRESS: it asks the session bus where
# the accessibility bus is, so without a session bus it joins none.
if [ "${ORFELKA_QT_MAJOR:-6}" -ge 6 ]; then
    [ -e "$work/on-bus" ] || fail "the program was not on the accessibility bus"
fi
rm -f "$work/on-bus"
run "a session bus" DBUS_SESSION_BUS_ADDRESS="$address" XDG_RUNTIME_DIR="$work/runtime"
[ -e "$work/on-bus" ] || fail "the program was not on the session bus"

[ "$failures" -eq 0 ] || exit 1

