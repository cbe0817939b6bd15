#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program on a desktop of its own: the X server that xvfb-run
# started, a window manager (openbox) that frames and activates windows, and
# a session bus (dbus-run-session) on which the accessibility bus can be
# started when a screen reader bridge asks for it. Runtime files go to a
# fresh folder, so that runs never share an accessibility bus.
#
# usage: xvfb-run ... dbus-run-session -- sh run_on_desktop.sh TEST [ARGS...]
set -u
. "$(dirname "$0")/../../support/traced_run.sh"

work=$(mktemp -d)
mkdir "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
cleanup() {
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The window manager is up when it names its check window on the root.
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! wait_until 10 wm_up; then
    echo "FAIL: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

# A desktop session starts the accessibility bus at login; Qt's bridge
# looks for it when the program starts.
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
        || echo "run_on_desktop: no accessibility bus" >&2
fi

"$@"
