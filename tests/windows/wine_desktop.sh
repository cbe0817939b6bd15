# SPDX-License-Identifier: MIT
# Shared by the tests that run the Windows program under Wine on a real X
# server (inside xvfb-run): a window manager, a fresh Wine prefix, and
# waiting for a window, a picture or an exit by polling with a deadline.
# Sourced; expects $WINE_SCRIPT (scripts/wine) and $work (a temporary folder).

# The real program on its own platform, whatever the suite's environment says.
unset QT_QPA_PLATFORM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# until_true SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds;
# false when the deadline passes first.
until_true() {
    deadline=$(($(date +%s) + $1))
    shift
    while ! "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    until_true 20 wm_running || { echo "FAIL: openbox did not start" >&2; exit 1; }
}

# fresh_prefix DIR [LOGPIXELS]: a new Wine prefix, at 96 dpi unless told.
fresh_prefix() {
    "$WINE_SCRIPT" --prefix "$1" --init || exit 1
    if [ -n "${2:-}" ]; then
        "$WINE_SCRIPT" --prefix "$1" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
        "$WINE_SCRIPT" --prefix "$1" --wait
    fi
}

# find_window TITLE: sets $window to the visible top-level window of that title.
window_shown() { window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
find_window() { until_true 60 window_shown "$1"; }

# client_size: the X window's size (Wine maps the client area of a managed
# window, the window manager draws the frame).
client_size() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }

# region_stat FX X Y W H: a statistic (ImageMagick fx: minima, maxima, mean)
# of the grey levels (0 black to 1 white) in a box of the window's current
# picture.
region_stat() {
    import -window "$window" "$work/shot.png" 2>/dev/null || return 1
    convert "$work/shot.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -format "%[fx:$1]" info: 2>/dev/null
}

# picture_has FX OP VALUE X Y W H: the statistic compares so (awk).
picture_has() {
    value=$(region_stat "$1" "$4" "$5" "$6" "$7") || return 1
    awk -v v="$value" -v w="$3" "BEGIN { exit !(v $2 w) }"
}

# own_stderr FILE: what the program wrote to stderr (lines end in CR LF),
# less the two warnings with which Qt meets DPI functions that Wine lacks
# (Windows has both).
own_stderr() {
    tr -d '\r' <"$1" | grep -v -e '^qt\.qpa\.windows: SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed: COM error 0x57 ' \
        -e '^EnableNonClientDpiScaling() failed for HWND 0x[0-9a-f]* (120) (Call not implemented\.)$' 
}

# process_ended PID
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# close_window: as the close box does, through the window manager.
close_window() { wmctrl -i -c "$window"; }

# close_and_end WHAT: closes $window of the program $program (whose stderr is
# in $work/stderr); it must end within 20 s with exit code 0 and write
# nothing of its own to stderr.
close_and_end() {
    close_window
    until_true 20 process_ended "$program" || { fail "$1 did not end within 20 s of closing its window"; kill "$program"; }
    wait "$program"
    rc=$?
    program=""
    [ "$rc" -eq 0 ] || fail "$1 ended with exit code $rc"
    if own_stderr "$work/stderr" >"$work/own"; then
        fail "$1 wrote to stderr:"
        cat "$work/own" >&2
    fi
}
