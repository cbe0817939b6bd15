#!/bin/sh
# The real program on a real X server, as a hostile user or desktop would
# treat it: input synthesised through XTest (xdotool), the clipboard owned by
# nobody or served by xclip, signals, odd command lines and environments, a
# dying X server. Every run is traced with strace and must write nothing
# outside this script's temporary folder, leave no process of its own behind
# and end with the exit code the case names.
#
# usage: hostile.sh ORFELKA CLOSER CASE...
# Cases are the functions named case_*; "all" runs every one. The script
# starts its X servers itself (1280x1024), each on a display number the
# server picks, so that runs beside it cannot take the same one.
set -u
orfelka=$1
closer=$2
shift 2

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
    [ -n "${main_server:-}" ] && kill "$main_server" 2>/dev/null
    rm -rf "$work"
}

# x_server FILE: starts an X server of its own, writes its display number
# to FILE once it accepts clients; sets server.
x_server() {
    exec 3>"$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    server=$!
    exec 3>&-
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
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
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        $extra \
        strace -f -qq -e trace=%file,execve -o "$run/trace" \
        sh -c 'echo $$ >"$0"; exec "$@"' "$run/pid" "$orfelka" "$@" \
        >"$run/stdout" 2>"$run/stderr" &
    tracer=$!
    for _ in $(seq 600); do
        [ -s "$run/pid" ] && break
        sleep 0.05
    done
    pid=$(cat "$run/pid" 2>/dev/null)
    [ -n "$pid" ] || { fail "the program did not start"; pid=0; }
}

# Waits until the window is mapped and has drawn. By its class: the legacy
# WM_NAME that xdotool reads depends on the locale.
window() {
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --classname '^orfelka$' >/dev/null 2>&1; then
            sleep 0.3
            return 0
        fi
        alive || break
        sleep 0.1
    done
    fail "no window"
    sed 's/^/  stderr: /' "$run/stderr" | head -20 >&2
    ps -o pid,stat,wchan:20,args -p "$pid" >&2
    tail -n 5 "$run/trace" >&2
    return 1
}

# Running, not a zombie waiting for strace to collect it.
alive() {
    state=$(ps -o stat= -p "$pid" 2>/dev/null) || return 1
    case $state in Z*) return 1 ;; esac
}

# finish RC: unless the case set ended=1 (the program ends by itself),
# closes the window as a window manager's close box does (when
# the program still runs), waits for the end and checks the exit code, what
# was written and what was left running.
finish() {
    expected=$1
    if [ "${ended:-0}" -eq 1 ]; then
        ended=0
    elif alive; then
        "$closer" "Орфелька" 30 >/dev/null || fail "the window did not close"
    fi
    wait "$tracer"
    rc=$?
    tracer=""
    [ "$rc" -eq "$expected" ] || { fail "exit code $rc, expected $expected"; sed 's/^/  stderr: /' "$run/stderr" | head -20 >&2; }
    written=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$run/trace" \
        | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
        | grep -v -E '= -1 E[A-Z]+' \
        | grep -v -F -e '"/dev/null"' -e "\"$run/pid\"" || true)
    [ -z "$written" ] || { echo "$written" >&2; fail "files opened for writing"; }
    made=$(grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|mknod|mknodat)\(' "$run/trace" \
        | grep -v -E '= -1 E[A-Z]+' || true)
    [ -z "$made" ] || { echo "$made" >&2; fail "files created, moved or removed"; }
    started=$(grep -E '^[0-9]+ +execve\(' "$run/trace" | grep -v -F "execve(\"$orfelka\"" \
        | grep -v -E 'execve\("[^"]*/sh", \["sh", "-c"' || true)
    [ -z "$started" ] || { echo "$started" >&2; fail "other programs started"; }
    left_in_home=$(find "$run/home" -mindepth 1)
    [ -z "$left_in_home" ] || { echo "$left_in_home" >&2; fail "files left in HOME"; }
    sleep 0.2
    for environ in /proc/[0-9]*/environ; do
        if grep -q -a -F "ORFELKA_HOSTILE_RUN=$work" "$environ" 2>/dev/null; then
            p=${environ#/proc/}
            p=${p%/environ}
            fail "process left running: $(tr '\0' ' ' </proc/"$p"/cmdline 2>/dev/null)"
            kill "$p" 2>/dev/null
        fi
    done
}

# The working pane's text, through the clipboard: select all, copy, read.
pane_text() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 1
    xdotool key ctrl+a ctrl+c
    # The program's copy, once it owns the clipboard (its targets are not
    # those of xclip); a paste still being served comes before it.
    for _ in $(seq 300); do
        targets=$(timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null | tr '\n' ' ')
        if [ -n "$targets" ] && [ "$targets" != "TARGETS UTF8_STRING " ] \
            && timeout 10 xclip -selection clipboard -o >"$run/text" 2>/dev/null; then
            cat "$run/text"
            return 0
        fi
        sleep 0.1
    done
    echo "<nothing copied>"
}

# Types "abc" into the empty working pane.
type_abc() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 1
    xdotool type --delay 20 abc
}

# serve FILE [SELECTION]: owns the selection (clipboard by default) with the
# file's bytes as UTF8_STRING until stopped.
serve() {
    xclip -quiet -selection "${2:-clipboard}" -t UTF8_STRING -i "$1" >/dev/null 2>&1 &
    serving=$!
    # Owned once the targets are xclip's, not those of an earlier owner.
    for _ in $(seq 100); do
        [ "$(timeout 5 xclip -selection "${2:-clipboard}" -o -t TARGETS 2>/dev/null | tr '\n' ' ')" = "TARGETS UTF8_STRING " ] && return 0
        sleep 0.1
    done
    fail "xclip did not take the selection"
}

unserve() {
    [ -n "$serving" ] && kill "$serving" 2>/dev/null && wait "$serving" 2>/dev/null
    serving=""
}

expect_text() {
    got=$(pane_text)
    [ "$got" = "$1" ] || fail "text is '$(printf %s "$got" | head -c 80)', expected '$(printf %s "$1" | head -c 80)'"
}

# The context menu's Paste: the fifth entry of Qt's edit menu, whose place
# in the menu case_menu_paste_with_owner confirms.
menu_paste() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 3
    # With a clipboard owner, Qt asks it for its formats before the menu
    # shows: wait for the menu, up to 10 s.
    menu=""
    for _ in $(seq 100); do
        menu=$(xdotool search --onlyvisible --class orfelka 2>/dev/null | while read -r w; do
            [ "$(xdotool getwindowname "$w")" != "Орфелька" ] && echo "$w"
        done | head -1)
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || { fail "no context menu"; return; }
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    # shellcheck disable=SC2153
    xdotool mousemove $((X + 40)) $((Y + 100)) click 1
    sleep 0.3
    xdotool key Escape
}

# --- Pasting with nobody owning the clipboard or the selection ---

case_empty_middle_click() {
    start; window || return
    type_abc
    # shellcheck disable=SC2046
    xdotool mousemove $(at 300 150) click 2
    sleep 0.5
    alive || fail "the program died on a middle click"
    alive && expect_text "abc"
    finish 0
}

case_empty_ctrl_v() {
    start; window || return
    type_abc
    xdotool key ctrl+v
    sleep 0.5
    alive || fail "the program died on Ctrl+V"
    alive && expect_text "abc"
    finish 0
}

case_empty_shift_insert() {
    start; window || return
    type_abc
    xdotool key shift+Insert
    sleep 0.5
    alive || fail "the program died on Shift+Insert"
    alive && expect_text "abc"
    finish 0
}

case_empty_menu_paste() {
    start; window || return
    type_abc
    menu_paste
    sleep 0.3
    alive || fail "the program died on the menu's Paste"
    alive && expect_text "abc"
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
    unserve
    expect_text "abcXYZ"
    finish 0
}

# An owner that answers one request (the list of its formats) and quits
# before the text is fetched: the program goes on, and the text is
# either unchanged or holds the word once.
leaving_owner() { # KEYS
    printf 'слово' >"$work/word"
    start; window || return
    type_abc
    xclip -quiet -selection clipboard -loops 1 -t UTF8_STRING -i "$work/word" >/dev/null 2>&1 &
    serving=$!
    xdotool key "$1"
    for _ in $(seq 100); do
        alive || break
        kill -0 "$serving" 2>/dev/null || break
        sleep 0.05
    done
    alive || fail "the program died on $1 from an owner that quit"
    if alive; then
        got=$(pane_text)
        case $got in abc | abcслово) ;; *) fail "text is '$got'" ;; esac
    fi
    finish 0
}

case_leaving_owner_ctrl_v() { leaving_owner ctrl+v; }
case_leaving_owner_shift_insert() { leaving_owner shift+Insert; }

# --- Hostile clipboard contents ---

paste_file() { # FILE: types abc, pastes FILE's bytes with Ctrl+V
    start; window || return 1
    type_abc
    serve "$1"
    xdotool key ctrl+v
    sleep 0.5
    unserve
    alive || fail "the program died"
    alive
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

# The resident memory of the program, in kB.
resident() {
    awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status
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
    unserve
    alive || fail "the program died"
    rss_after=$(resident)
    echo "resident memory: $rss_before kB before, $rss_after kB after the refused paste"
    # A sanitizer's allocator keeps freed memory in quarantine: no figure.
    if [ -z "${ASAN_OPTIONS:-}" ]; then
        [ $((rss_after - rss_before)) -le 8192 ] || fail "resident memory grew from $rss_before kB to $rss_after kB"
    fi
    finish 0
}

# --- Signals, command lines, environments ---

signal_ends() { # SIGNAL NUMBER: the signal's default action ends the program
    start; window || return
    kill -"$1" "$pid"
    finish $((128 + $2))
}

case_sigterm() { signal_ends TERM 15; }
case_sigint() { signal_ends INT 2; }
case_sighup() { signal_ends HUP 1; }

case_harmless_signals() {
    start; window || return
    for s in WINCH CHLD URG CONT; do
        kill -"$s" "$pid"
    done
    kill -STOP "$pid"
    sleep 0.2
    kill -CONT "$pid"
    sleep 0.3
    alive || fail "a harmless signal ended the program"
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
    for _ in $(seq 100); do
        alive || break
        sleep 0.1
    done
    if alive; then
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
    export DISPLAY="$saved"
    no_display "DISPLAY empty" DISPLAY=
    no_display "DISPLAY naming no server" DISPLAY=:987
    no_display "DISPLAY naming no server, default platform" DISPLAY=unix:987.0 QT_QPA_PLATFORM=
}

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
    finish 1
}

x_server "$work/main-display"
main_server=$server
export DISPLAY=":$(cat "$work/main-display")"
unset XAUTHORITY

cases=$*
[ "$cases" = "all" ] && cases=$(grep -o '^case_[a-z0-9_]*' "$0" | sed 's/^case_//')
for name in $cases; do
    current=$name
    before=$failures
    "case_$name"
    if [ -n "$tracer" ]; then
        kill -KILL "$tracer" 2>/dev/null
        tracer=""
    fi
    unserve
    [ "$failures" -eq "$before" ] && echo "ok: $name"
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
