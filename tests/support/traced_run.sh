# SPDX-License-Identifier: MIT
# Shared by the shell tests that run the real program under strace (sourced,
# POSIX sh): waiting by polling with a deadline, how a sanitized program is
# run, and the verdicts on what a traced run did. The sourcing script
# defines fail MESSAGE, which reports one failure and goes on.

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it
# succeeds; returns 1 once SECONDS (whole) have passed without success.
wait_until() {
    _deadline=$(($(date +%s%3N) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(date +%s%3N)" -lt "$_deadline" ] || return 1
        sleep 0.05
    done
}

# gone PID: the process has ended (or is a zombie left for its parent).
gone() {
    _state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    case $_state in Z*) return 0 ;; esac
    return 1
}

# sanitized PROGRAM: the program was built with AddressSanitizer, told by
# its own dynamic section, whatever the environment of the test says.
sanitized() {
    readelf -d "$1" 2>/dev/null | grep -q -E 'NEEDED.*\[libasan\.'
}

# sanitizer_options PROGRAM: the ASAN_OPTIONS for a traced run of PROGRAM
# (LeakSanitizer does not work under ptrace; the other checks stay on), or
# nothing for a program built without the sanitizer.
sanitizer_options() {
    sanitized "$1" && echo "${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# trace_verdicts TRACE PROGRAM [PATH...]: fails for everything the run
# traced into TRACE did that it must not: a file opened for writing (but
# /dev/null and the PATHs) or created, a file made, moved or removed, a
# program started other than the command strace ran and PROGRAM. (A call
# that strace shows split in two counts whatever its result.)
trace_verdicts() {
    _trace=$1
    _program=$2
    shift 2
    _written=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$_trace" \
        | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
        | grep -v -E '= -1 E[A-Z]+' \
        | grep -v -F '"/dev/null"' || true)
    for _path in "$@"; do
        _written=$(printf '%s\n' "$_written" | grep -v -F "\"$_path\"" || true)
    done
    [ -z "$_written" ] || { echo "$_written" >&2; fail "files opened for writing"; }
    _made=$(grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|mknod|mknodat)\(' "$_trace" \
        | grep -v -E '= -1 E[A-Z]+' || true)
    [ -z "$_made" ] || { echo "$_made" >&2; fail "files created, moved or removed"; }
    # The first execve is the command strace ran.
    _started=$(grep -E '^[0-9]+ +execve\(' "$_trace" | tail -n +2 | grep -v -F "execve(\"$_program\"" || true)
    [ -z "$_started" ] || { echo "$_started" >&2; fail "other programs started"; }
}

# processes_with MARKER: the ids of the processes whose environment holds
# MARKER (VARIABLE=VALUE).
processes_with() {
    for _environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$_environ"; } 2>/dev/null | grep -q -x -F "$1"; then
            _p=${_environ#/proc/}
            echo "${_p%/environ}"
        fi
    done
}

no_process_with() { [ -z "$(processes_with "$1")" ]; }

# leftover_processes MARKER: fails for, and ends, every process of a run
# (marked by MARKER in its environment) still there a few seconds after
# the run ended.
leftover_processes() {
    wait_until 5 no_process_with "$1" && return 0
    for _p in $(processes_with "$1"); do
        fail "process left running: $(tr '\0' ' ' </proc/"$_p"/cmdline 2>/dev/null)"
        kill "$_p" 2>/dev/null
    done
}
