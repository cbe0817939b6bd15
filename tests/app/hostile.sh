#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program on a real X server, as a hostile user or desktop would
# treat it: input synthesised through XTest (xdotool), the clipboard owned by
# nobody, by xclip or by selection owners that misbehave (selection_owner),
# drops from drag sources that misbehave, signals, odd command lines and
# environments, a dying X server. Every run is traced with strace and must
# write nothing outside this script's temporary folder, leave no process of
# its own behind and end with the exit code the case names.
#
# usage: hostile.sh ORFELKA CLOSER OWNER CASE...
#        hostile.sh --list
# CLOSER is x11_close_window, OWNER selection_owner. Cases are the functions
# named case_* and every way of pasting from every owner (PATH_from_OWNER,
# see owner_case); --list names them all, "all" runs every one. The script
# starts its X servers itself (1280x1024), each on a display number the
# server picks, so that runs beside it cannot take the same one.
set -u
here=$(dirname "$0")
. "$here/../support/traced_run.sh"

# The owners of selection_owner and the ways of pasting from them.
owners="serve quits_after_targets quits_after_data refuses_data incr_quits silent invalid_utf8 many_targets hands_over"
paths="ctrl_v shift_insert menu_paste middle_click drop"

if [ "${1:-}" = "--list" ]; then
    grep -o '^case_[a-z0-9_]*' "$0" | sed 's/^case_//'
    for path in $paths; do
        for owner in $owners; do
            echo "${path}_from_$owner"
        done
    done
    exit 0
fi

orfelka=$1
closer=$2
owner_program=$3
shift 3

work=$(mktemp -d)
trap 'cleanup' EXIT
failures=0
current=""
pid=""
tracer=""
serving=""

cleanup() {
    [ -n "$serving" ] && kill "$serving" 2>/dev/null
    [ -n "$tracer" ] && kill -KILL "$tracer" 2>/dev/null
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    [ -n "${main_server:-}" ] && kill "$main_server" 2>/dev/null
    rm -rf "$work"
}

# x_server FILE: starts an X server of its own, writes its display number
# to FILE once it accepts clients; sets server.
x_server() {
    exec 3>"$1"
    # shellcheck disable=SC2046
    Xvfb -displayfd 3 $("$here/../../scripts/xvfb" --server-args) -noreset >/dev/null 2>&1 &
    server=$!
    exec 3>&-
    wait_until 10 test -s "$1" && return 0
    echo "FAIL: no X server" >&2
    exit 1
}

fail() {
    echo "FAIL [$current]: $*" >&2
    failures=$((failures + 1))
}

# The window's place: the closer's rule puts it at 214,205 on 1280x1024.
left=214
top=205
at() { # X Y in the window's client area -> screen coordinates
    echo $((left + $1)) $((top + $2))
}

# start [ENV=VALUE...] [-- ARGUMENT...]: starts the program under strace
# with a bare environment of its own (no session bus, no XDG_RUNTIME_DIR);
# sets pid (the program) and tracer.
start() {
    run="$work/$current"
    rm -f "$run/pid"
    mkdir -p "$run/home"
    extra=""
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        extra="$extra $1"
        shift
    done
    [ "${1:-}" = "--" ] && shift
    # shellcheck disable=SC2086
    # A background job of sh ignores SIGINT unless told otherwise.
    env -i --default-signal=INT,QUIT PATH="$PATH" ${DISPLAY+DISPLAY="$DISPLAY"} ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} HOME="$run/home" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=xcb ORFELKA_HOSTILE_RUN="$work" \
        ${asan_options:+ASAN_OPTIONS="$asan_options"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        $extra \
        strace -f -qq -e trace=%file,execve -o "$run/trace" \
        sh -c 'echo $$ >"$0"; exec "$@"' "$run/pid" "$orfelka" "$@" \
        >"$run/stdout" 2>"$run/stderr" &
    tracer=$!
    wait_until 30 test -s "$run/pid"
    pid=$(cat "$run/pid" 2>/dev/null)
    [ -n "$pid" ] || { fail "the program did not start"; pid=0; }
}

# The main window's id. By its class and title: the context menu has the
# same class, and the legacy WM_NAME that xdotool reads depends on the
# locale.
main_window() {
    xdotool search --onlyvisible --classname '^orfelka$' 2>/dev/null | while read -r w; do
        [ "$(xdotool getwindowname "$w")" = "Орфелька" ] && echo "$w"
    done | head -1
}

# The working pane has drawn: a few pixels inside it are white.
pane_drawn() {
    # shellcheck disable=SC2046
    set -- $(at 300 150)
    [ "$(import -silent -window root -crop 4x1+"$1"+"$2" txt:- 2>/dev/null | grep -c ' white$')" -eq 4 ]
}

shown() { ! alive || { [ -n "$(main_window)" ] && pane_drawn; }; }

# Waits until the window is mapped and has drawn.
window() {
    wait_until 30 shown
    alive && [ -n "$(main_window)" ] && return 0
    fail "no window"
    sed 's/^/  stderr: /' "$run/stderr" | head -20 >&2
    ps -o pid,stat,wchan:20,args -p "$pid" >&2
    tail -n 5 "$run/trace" >&2
    return 1
}

# Running, not a zombie waiting for strace to collect it.
alive() { ! gone "$pid"; }

# finish RC: unless the case set ended=1 (the program ends by itself),
# closes the window as a window manager's close box does (when
# the program still runs), waits for the end and checks the exit code, what
# was written and what was left running.
finish() {
    expected=$1
    if [ "${ended:-0}" -eq 1 ]; then
        ended=0
        wait_until 30 gone "$pid" || { fail "the program did not end"; kill -KILL "$pid"; }
    elif alive; then
        "$closer" "Орфелька" 30 >/dev/null || fail "the window did not close"
    fi
    wait "$tracer"
    rc=$?
    tracer=""
    [ "$rc" -eq "$expected" ] || { fail "exit code $rc, expected $expected"; sed 's/^/  stderr: /' "$run/stderr" | head -20 >&2; }
    trace_verdicts "$run/trace" "$orfelka" "$run/pid"
    left_in_home=$(find "$run/home" -mindepth 1)
    [ -z "$left_in_home" ] || { echo "$left_in_home" >&2; fail "files left in HOME"; }
    leftover_processes "ORFELKA_HOSTILE_RUN=$work"
}

# The program has answered a copy that ends with MARK: its text is in
# $run/text. Any earlier copy, or another owner's text, lacks the mark.
copied() {
    alive || return 0
    timeout 10 xclip -selection clipboard -o >"$run/text" 2>/dev/null || return 1
    case $(cat "$run/text") in *"$1") return 0 ;; esac
    return 1
}

# The working pane's text, through the clipboard: a mark typed at the end,
# all selected and copied, read back once the copy carries the mark, the
# mark taken away again; the caret stays at the end, nothing selected. A
# paste still being served comes before the copy.
pane_text() {
    mark="#$(date +%N | cut -c 1-6)"
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 1
    xdotool key ctrl+End
    xdotool type "$mark"
    xdotool key ctrl+a ctrl+c
    if wait_until 60 copied "$mark" && alive; then
        xdotool key ctrl+End
        xdotool key --repeat ${#mark} BackSpace
        head -c -${#mark} "$run/text"
    else
        echo "<nothing copied>"
    fi
}

# Types "abc" into the empty working pane.
type_abc() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 1
    xdotool type --delay 20 abc
}

# serve FILE [SELECTION [OWNER]]: OWNER (a mode of selection_owner, serve
# by default) owns the selection (clipboard by default) with the file's
# bytes as UTF8_STRING, until another client takes the selection.
serve() {
    rm -f "$work/owner.out"
    "$owner_program" "${3:-serve}" "${2:-clipboard}" "$1" >"$work/owner.out" &
    serving=$!
    wait_until 30 grep -q -x ready "$work/owner.out" || fail "selection_owner did not take the selection"
}

unserve() {
    [ -n "$serving" ] && kill "$serving" 2>/dev/null && wait "$serving" 2>/dev/null
    serving=""
}

# expect_text TEXT...: the pane holds one of the TEXTs.
expect_text() {
    got=$(pane_text)
    if ! alive; then
        fail "the program died"
        return
    fi
    for want in "$@"; do
        [ "$got" = "$want" ] && return
    done
    fail "text is '$(printf %s "$got" | head -c 80)', expected '$(printf %s "$1" | head -c 80)'${2+ or another of $#}"
}

# The context menu's window, once it is up.
context_menu() {
    xdotool search --onlyvisible --class orfelka 2>/dev/null | while read -r w; do
        [ "$(xdotool getwindowname "$w")" != "Орфелька" ] && echo "$w"
    done | head -1
}

menu_up() { [ -n "$(context_menu)" ] || ! alive; }
menu_gone() { [ -z "$(context_menu)" ] || ! alive; }

# The context menu's Paste: the fifth entry of Qt's edit menu, whose place
# in the menu case_menu_paste_with_owner confirms. Opening the menu asks the
# clipboard's owner for its formats, which an owner that never answers
# makes Qt wait for. A disabled entry leaves the menu open: Escape closes it.
menu_paste() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 3
    wait_until 60 menu_up
    menu=$(context_menu)
    [ -n "$menu" ] || { alive && fail "no context menu"; return; }
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    # shellcheck disable=SC2153
    xdotool mousemove $((X + 40)) $((Y + 100)) click 1
    xdotool key Escape
    wait_until 30 menu_gone || fail "the context menu stayed open"
}

# --- Pasting with nobody owning the clipboard or the selection ---

case_empty_middle_click() {
    start; window || return
    type_abc
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 2
    expect_text "abc"
    finish 0
}

case_empty_ctrl_v() {
    start; window || return
    type_abc
    xdotool key ctrl+v
    expect_text "abc"
    finish 0
}

case_empty_shift_insert() {
    start; window || return
    type_abc
    xdotool key shift+Insert
    expect_text "abc"
    finish 0
}

case_empty_menu_paste() {
    start; window || return
    type_abc
    menu_paste
    expect_text "abc"
    finish 0
}

# The same place in the menu with a clipboard owner pastes: the empty cases
# do choose Paste.
case_menu_paste_with_owner() {
    printf 'XYZ' >"$work/xyz"
    start; window || return
    type_abc
    serve "$work/xyz"
    menu_paste
    expect_text "abcXYZ"
    finish 0
}

# An owner that answers one request (the list of its formats) and quits
# before the text is fetched: the program goes on, and the text is
# either unchanged or holds the word once. xclip, as found on desktops.
leaving_owner() { # KEYS
    printf 'слово' >"$work/word"
    start; window || return
    type_abc
    xclip -quiet -selection clipboard -loops 1 -t UTF8_STRING -i "$work/word" >/dev/null 2>&1 &
    serving=$!
    xdotool key "$1"
    wait_until 5 gone "$serving"
    expect_text "abc" "abcслово"
    finish 0
}

case_leaving_owner_ctrl_v() { leaving_owner ctrl+v; }
case_leaving_owner_shift_insert() { leaving_owner shift+Insert; }

# --- Hostile owners ---

# The resident memory of the program, in kB.
resident() {
    awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status
}

# memory_back BEFORE WHAT: the resident memory is within 8 MB of BEFORE
# (kB). A sanitizer's allocator keeps freed memory in quarantine: no figure.
memory_back() {
    sanitized "$orfelka" && return
    after=$(resident)
    echo "resident memory: $1 kB before, $after kB after $2"
    [ $((after - $1)) -le 8192 ] || fail "resident memory grew from $1 kB to $after kB"
}

# owner_case PATH OWNER: "abc" typed, then pasted onto from OWNER (a mode
# of selection_owner) by PATH: ctrl_v, shift_insert, menu_paste (CLIPBOARD),
# middle_click (PRIMARY) or drop (OWNER as an XDND drag source that drops
# onto the working pane). The program goes on, the text is "abc" or holds
# the offered word once (and only it for the well-behaved owner), and the
# memory comes back.
owner_case() {
    path=$1
    owner=$2
    printf 'слово' >"$work/word"
    start; window || return
    type_abc
    # The first copy settles what the clipboard keeps for the run.
    expect_text "abc"
    rss_before=$(resident)
    case $path in
    ctrl_v) serve "$work/word" clipboard "$owner"; xdotool key ctrl+v ;;
    shift_insert) serve "$work/word" clipboard "$owner"; xdotool key shift+Insert ;;
    menu_paste) serve "$work/word" clipboard "$owner"; menu_paste ;;
    middle_click)
        serve "$work/word" primary "$owner"
        # shellcheck disable=SC2046
        xdotool mousemove $(at 300 150) click 2
        ;;
    drop)
        # shellcheck disable=SC2046
        "$owner_program" "$owner" --drop "$(main_window)" $(at 300 150) "$work/word" &
        serving=$!
        wait_until 60 gone "$serving" || fail "the drag did not end"
        ;;
    esac
    if [ "$owner" = serve ]; then
        expect_text "abcслово"
    else
        expect_text "abc" "abcслово"
    fi
    alive && memory_back "$rss_before" "the paste"
    finish 0
}

# --- Hostile clipboard contents ---

paste_file() { # FILE: types abc, pastes FILE's bytes with Ctrl+V
    start; window || return 1
    type_abc
    serve "$1"
    xdotool key ctrl+v
}

case_invalid_utf8() {
    printf 'x\377\376\300\200y\355\240\200z\n' >"$work/bad"
    paste_file "$work/bad" && case $(pane_text) in abc*z) ;; *) fail "text lost around invalid UTF-8" ;; esac
    finish 0
}

case_nul_and_controls() {
    printf 'a\000b\001\033[31m\177\r\nc\010\011d\000' >"$work/controls"
    paste_file "$work/controls" && case $(pane_text) in abc*) ;; *) fail "text lost around control characters" ;; esac
    finish 0
}

case_long_lines() {
    # Three lines of 10 000 characters, Cyrillic and unbroken Latin.
    {
        head -c 10000 /dev/zero | tr '\0' 'x'
        echo
        i=0
        while [ $i -lt 1000 ]; do printf 'ёжикёжик, '; i=$((i + 1)); done
        echo
        head -c 10000 /dev/zero | tr '\0' 'y'
    } >"$work/long"
    paste_file "$work/long" && expect_text "abc$(cat "$work/long")"
    finish 0
}

# 50 MB pasted into the working pane is refused whole: the text stays, the
# program goes on, and its memory comes back to within a few MB of what it
# was before.
case_huge_paste() {
    head -c 50000000 /dev/zero | tr '\0' 'w' >"$work/huge"
    start; window || return
    type_abc
    expect_text "abc"
    rss_before=$(resident)
    serve "$work/huge"
    xdotool key ctrl+v
    # The keys of pane_text come after the paste has been handled.
    expect_text "abc"
    alive && memory_back "$rss_before" "the refused paste"
    finish 0
}

# --- Signals, command lines, environments ---

signal_ends() { # SIGNAL NUMBER: the signal's default action ends the program
    start; window || return
    kill -"$1" "$pid"
    # The program ends by itself, a moment after the signal.
    ended=1
    finish $((128 + $2))
}

case_sigterm() { signal_ends TERM 15; }
case_sigint() { signal_ends INT 2; }
case_sighup() { signal_ends HUP 1; }

# Stopped by a signal; under strace, stopped for the tracer (t).
stopped() { case $(ps -o stat= -p "$pid" 2>/dev/null) in T* | t*) return 0 ;; esac; return 1; }

case_harmless_signals() {
    start; window || return
    for s in WINCH CHLD URG CONT; do
        kill -"$s" "$pid"
    done
    kill -STOP "$pid"
    wait_until 10 stopped || fail "SIGSTOP did not stop the program"
    kill -CONT "$pid"
    # The program still takes input and answers through the clipboard.
    type_abc
    expect_text "abc"
    finish 0
}

case_arguments() {
    long=$(head -c 100000 /dev/zero | tr '\0' 'a')
    start -- "" "$(printf '\377\376')" -- -platform offscreen -display :77 --platform=minimal \
        -geometry 10x10 -session x -graphicssystem raster "$long"
    window || return
    finish 0
}

case_odd_environment() {
    start LC_ALL=xx_XX.UTF-8 LANG=C HOME=/nonexistent/home
    window || return
    finish 0
}

# Another X client destroys the window: the program ends as when the
# window is closed, exit code 0.
case_destroyed_window() {
    start; window || return
    "$closer" --destroy "Орфелька" 10 >/dev/null || fail "no window to destroy"
    if ! wait_until 10 gone "$pid"; then
        fail "the program runs on without its window"
        kill "$pid"
    fi
    ended=1
    finish 0
}

# Without a display: DISPLAY unset, empty or naming no server, with the
# platform asked for or by default. A message in both languages on stderr
# and exit code 1, no abort.
no_display() { # DESCRIPTION [ENV=VALUE...]
    what=$1
    shift
    start "$@"
    ended=1
    finish 1
    grep -q -F 'Не удалось открыть окно: нет графического экрана' "$run/stderr" \
        && grep -q -F 'Cannot open a window: no graphical display' "$run/stderr" \
        || fail "$what: no message naming the missing display"
}

case_no_display() {
    saved=$DISPLAY
    unset DISPLAY
    no_display "DISPLAY unset"
    no_display "DISPLAY unset, default platform" QT_QPA_PLATFORM=
    grep -q -F '(переменные WAYLAND_DISPLAY и DISPLAY не заданы)' "$run/stderr" \
        || fail "the message does not name both variables"
    no_display "no compositor at WAYLAND_DISPLAY, from a console" QT_QPA_PLATFORM= \
        WAYLAND_DISPLAY=orfelka-none XDG_RUNTIME_DIR="$work" XDG_SESSION_TYPE=tty
    export DISPLAY="$saved"
    no_display "DISPLAY empty" DISPLAY=
    no_display "DISPLAY naming no server" DISPLAY=:987
    no_display "DISPLAY naming no server, default platform" DISPLAY=unix:987.0 QT_QPA_PLATFORM=
}

# --- Wayland without X ---

# The window on a Wayland compositor has drawn: after the compositor's
# first configure, a buffer attached and committed (the client's protocol
# log, WAYLAND_DEBUG).
mapped_on_wayland() {
    ! alive || awk '/xdg_toplevel@[0-9]+\.set_title\("Орфелька"\)/ { t = 1 }
        t && /xdg_surface@[0-9]+\.ack_configure/ { c = 1 }
        c && /wl_surface@[0-9]+\.attach\(wl_buffer/ { a = 1 }
        a && /wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
        END { exit !found }' "$run/stderr"
}

# wayland_run SESSION: a compositor of the test's own (weston's headless
# backend, no XWayland) and no X server for the program (DISPLAY unset),
# the session type SESSION, the platform left to Qt: the window maps, and
# SIGTERM ends the program as under X.
wayland_run() {
    command -v weston >/dev/null || { fail "weston is not installed (scripts/install-deps test)"; return; }
    runtime="$work/runtime-$current"
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=orfelka --idle-time=0 \
        >"$work/weston-$current.log" 2>&1 &
    compositor=$!
    if ! wait_until 10 test -S "$runtime/orfelka"; then
        fail "weston did not start"
        sed 's/^/  weston: /' "$work/weston-$current.log" | tail -5 >&2
        kill "$compositor"
        compositor=""
        return
    fi
    saved=$DISPLAY
    unset DISPLAY
    start QT_QPA_PLATFORM= WAYLAND_DISPLAY=orfelka XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE="$1" \
        WAYLAND_DEBUG=client
    export DISPLAY="$saved"
    wait_until 30 mapped_on_wayland
    if alive && mapped_on_wayland; then
        kill -TERM "$pid"
    else
        fail "no window on the compositor"
        grep -v '^\[' "$run/stderr" | sed 's/^/  stderr: /' | head -10 >&2
        kill -KILL "$pid" 2>/dev/null
    fi
    ended=1
    finish 143
    kill "$compositor"
    { wait "$compositor"; } 2>/dev/null
    compositor=""
}

case_wayland_session() { wayland_run wayland; }
case_wayland_on_a_console() { wayland_run tty; }

# The X server dies under the program: it ends with exit code 1, as Qt
# ends a program whose connection broke.
case_dying_x_server() {
    x_server "$work/display"
    saved=$DISPLAY
    DISPLAY=:$(cat "$work/display")
    start; window
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    DISPLAY=$saved
    # The program ends by itself once it sees the connection gone.
    ended=1
    finish 1
}

asan_options=$(sanitizer_options "$orfelka")
x_server "$work/main-display"
main_server=$server
export DISPLAY=":$(cat "$work/main-display")"
unset XAUTHORITY

cases=$*
[ "$cases" = "all" ] && cases=$(sh "$0" --list)
for name in $cases; do
    current=$name
    before=$failures
    if ! sh "$0" --list | grep -q -x -F "$name"; then
        fail "no such case"
        continue
    fi
    if command -v "case_$name" >/dev/null; then
        "case_$name"
    else
        owner_case "${name%%_from_*}" "${name#*_from_}"
    fi
    if [ -n "$tracer" ]; then
        kill -KILL "$tracer" 2>/dev/null
        tracer=""
    fi
    unserve
    [ "$failures" -eq "$before" ] && echo "ok: $name"
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
