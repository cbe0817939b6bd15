#!/bin/sh
# Runs the real program on a real X server under strace, as a user would
# start it but with a command line full of toolkit options and a fresh HOME,
# closes its window the way a window manager's close box does, and checks:
# the exit code is 0; the window is 851 x 613 and centred on the screen;
# no file is opened for writing or created, the style sheet named on the
# command line is never opened, and HOME and the runtime folder stay empty.
#
# usage: run_program.sh ORFELKA CLOSER   (inside xvfb-run, screen 1280x1024)
set -u
orfelka=$1
closer=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
sheet="$work/red.qss"
echo 'QWidget { background: red; }' > "$sheet"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A desktop session has a session bus; without one libdbus would start
# dbus-launch, whose files belong to no program of ours.
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
QT_QPA_PLATFORM=xcb \
    strace -f -qq -e trace=%file,%desc -o "$work/trace" \
    "$orfelka" -reverse -style windows -stylesheet "$sheet" -qwindowgeometry 300x200+5+5 &
pid=$!

geometry=$("$closer" "Орфелька" 60) || { kill "$pid" 2>/dev/null; fail "the window did not show or close"; }
wait "$pid"
rc=$?

[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$geometry" = "851x613+214+205" ] || fail "window at $geometry, expected 851x613+214+205"

# The command line itself is in the execve line; nothing else may name it.
if grep -v 'execve(' "$work/trace" | grep -F -q "$sheet"; then
    grep -v 'execve(' "$work/trace" | grep -F "$sheet" >&2
    fail "the style sheet of the command line was looked at"
fi

# Opened for writing or created, successfully: only /dev/null may be. (A
# call that strace shows split in two counts whatever its result.)
written=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$work/trace" \
    | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
    | grep -v -E '= -1 E[A-Z]+' \
    | grep -v -F '"/dev/null"' || true)
[ -z "$written" ] || { echo "$written" >&2; fail "files opened for writing"; }

made=$(grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|mknod|mknodat)\(' "$work/trace" \
    | grep -v -E '= -1 E[A-Z]+' || true)
[ -z "$made" ] || { echo "$made" >&2; fail "files created, moved or removed"; }

left=$(find "$work/home" "$work/runtime" -mindepth 1)
[ -z "$left" ] || { echo "$left" >&2; fail "files left in HOME or the runtime folder"; }

echo "ok: exit code 0, $geometry, nothing written"
