#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the real orfelka.exe under Wine on a real X server with a window
# manager, as a pupil would use it, and checks: a window titled «Орфелька»
# with the designed client area (851 x 613) shows, with a thin fixed border,
# a system menu and a minimise button but no maximise button; Enter (the focus is on
# «Диктант1») puts the dictation's text into the working pane and starts the
# stopwatch; «Проверить» shows the answer pane; closing the window as its close box does ends the
# program with exit code 0, and nothing is written to stderr.
#
# usage: program_run.sh WINE_SCRIPT ORFELKA_EXE DLL_PATH [SHOT [LOGPIXELS]]
#   inside xvfb-run (screen 1280x1024). DLL_PATH: the Windows folders of the
#   DLLs (scripts/wine --path). SHOT: a PNG to write the checked window to.
#   LOGPIXELS: the prefix's display scaling (96 = 100 %, 144 = 150 %); the
#   client area is then scaled too.
# WINDOW_STYLE_EXE (environment): window_style.exe of the build, which reads
# the window's style; without it the style is not checked.
set -u
WINE_SCRIPT=$1
exe=$2
dll_path=$3
shot=${4:-}
logpixels=${5:-96}

work=$(mktemp -d)
wm=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    WINEPREFIX="$work/prefix" "$WINE_SCRIPT" --prefix "$work/prefix" --wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/wine_desktop.sh"

start_window_manager
fresh_prefix "$work/prefix" "$logpixels"

"$WINE_SCRIPT" --prefix "$work/prefix" --path "$dll_path" "$exe" >"$work/stdout" 2>"$work/stderr" &
program=$!

find_window "Орфелька" || { echo "FAIL: no window titled «Орфелька» within 60 s" >&2; cat "$work/stderr" >&2; exit 1; }

# Designed sizes and places, scaled as the prefix's LogPixels says.
scale() { awk -v v="$1" -v dpi="$logpixels" 'BEGIN { printf "%d", v * dpi / 96 + 0.5 }'; }
expected="$(scale 851)x$(scale 613)"
until_true 10 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: $expected\$'" ||
    fail "client area $(client_size), expected $expected"

# The style as Windows reports it: WS_THICKFRAME would put resize cursors on a
# border that cannot resize.
if [ -n "${WINDOW_STYLE_EXE:-}" ]; then
    reported=$("$WINE_SCRIPT" --prefix "$work/prefix" "$WINDOW_STYLE_EXE" | tr -d '\r')
    style=${reported%% *}
    case "$style" in
    0x*)
        has() { [ $((style & $1)) -ne 0 ]; }
        ! has 0x00040000 || fail "the border is resizable (WS_THICKFRAME in style $style)"
        ! has 0x00010000 || fail "the title bar has a maximise button (WS_MAXIMIZEBOX in style $style)"
        has 0x00020000 || fail "the title bar has no minimise button (no WS_MINIMIZEBOX in style $style)"
        has 0x00080000 || fail "the window has no system menu (no WS_SYSMENU in style $style)"
        [ "${reported#* }" = "$(scale 851) $(scale 613)" ] ||
            fail "client area ${reported#* } by GetClientRect, expected $(scale 851) $(scale 613)"
        ;;
    *) fail "window_style read no style: $reported" ;;
    esac
fi

# Inside the working pane (8, 27, 673 x 270) and the answer pane (8, 330),
# clear of their borders and scroll bars.
pane_x=$(scale 14)
pane_w=$(scale 620)
pane_h=$(scale 250)
memo1_y=$(scale 33)
memo2_y=$(scale 336)
# The working pane is empty at the start: white only.
until_true 10 picture_has minima '>' 0.95 "$pane_x" "$memo1_y" "$pane_w" "$pane_h" ||
    fail "the working pane is not empty at the start"
# The answer pane is hidden: the window colour (#5FC5B0, grey level 0.68) only.
picture_has maxima '<' 0.7 "$pane_x" "$memo2_y" "$pane_w" "$pane_h" ||
    fail "the answer pane shows before any dictation is checked"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
xdotool key Return
until_true 10 picture_has minima '<' 0.4 "$pane_x" "$memo1_y" "$pane_w" "$pane_h" ||
    fail "Enter on «Диктант1» put no text into the working pane"

# The stopwatch (714, 512) shows its first second.
until_true 10 picture_has minima '<' 0.4 "$(scale 716)" "$(scale 514)" "$(scale 60)" "$(scale 25)" ||
    fail "the stopwatch shows no time"

# «Проверить» (712, 552, 113 x 30), clicked in its middle.
xdotool mousemove --window "$window" "$(scale 768)" "$(scale 567)" click 1
until_true 10 picture_has maxima '>' 0.8 "$pane_x" "$memo2_y" "$pane_w" "$pane_h" ||
    fail "«Проверить» did not show the answer pane"
until_true 10 picture_has minima '<' 0.5 "$pane_x" "$memo2_y" "$pane_w" "$pane_h" ||
    fail "the answer pane shows no text"
[ -z "$shot" ] || import -window "$window" "$shot" || fail "cannot write $shot"

close_and_end "the program"
[ "$failures" -eq 0 ]
