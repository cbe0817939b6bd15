#!/bin/sh
# SPDX-License-Identifier: MIT
# The installer in a fresh Wine prefix, as a user without administrator
# rights would run it, silently (/S): the program that fits the prefix's
# Windows lands in the user's programs folder (or the folder given with /D)
# with the Start-menu entries «Орфелька» and «Листы для печати и ключ» and an
# uninstaller listed under the user's installed programs; the installed
# program starts by itself (no DLL from elsewhere) and closes with exit code
# 0; the uninstaller (/S) then removes it all, leaving the user's folders as
# they were before.
#
# usage: installer_run.sh WINE_SCRIPT SETUP_EXE OBJDUMP BITS [INSTALL_DIR]
#   inside xvfb-run. WINE_SCRIPT: scripts/wine (64-bit Windows 10) or
#   scripts/wine32 (32-bit Windows 7). BITS: the program expected there, 64
#   (Qt 6 with its DLLs) or 32 (the single static exe). INSTALL_DIR: a
#   Windows path on C: for /D, whose parent the user has made beforehand.
set -u
WINE_SCRIPT=$1
setup=$2
objdump=$3
bits=$4
install_dir=${5:-}
# Wine's names for files and its command line in UTF-8, whatever the
# environment's locale, so that Cyrillic paths come through.
LC_ALL=C.UTF-8
export LC_ALL

work=$(mktemp -d)
wm=""
program=""
prefix="$work/prefix"
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    "$WINE_SCRIPT" --prefix "$prefix" --wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/wine_desktop.sh"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orfelka'
registered() { "$WINE_SCRIPT" --prefix "$prefix" reg query "$key" /v UninstallString >/dev/null 2>&1; }
# Every file and folder of the prefix's drive C:, but Windows' own folder
# and the temporary folders.
tree() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
}

start_window_manager
fresh_prefix "$prefix"
home=$(ls -d "$prefix"/drive_c/users/*/AppData/Local 2>/dev/null | grep -v '/Public/' | head -n 1)
menu="$(dirname "$home")/Roaming/Microsoft/Windows/Start Menu/Programs"
if [ -n "$install_dir" ]; then
    # C:\A\B is drive_c/A/B.
    dir="$prefix/drive_c/$(printf '%s' "${install_dir#?:\\}" | tr '\\' /)"
    mkdir -p "$(dirname "$dir")"
    set -- "/D=$install_dir"
else
    dir="$home/Programs/Orfelka"
    set --
fi
tree >"$work/before"

"$WINE_SCRIPT" --prefix "$prefix" "$setup" /S "$@" || fail "the installer ended with exit code $?"
"$WINE_SCRIPT" --prefix "$prefix" --wait

if [ "$bits" = 64 ]; then
    files="orfelka.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
        translations/qtbase_ru.qm worksheets/diktanty.pdf LICENSE.txt"
    format=pei-x86-64
else
    files="orfelka.exe uninstall.exe worksheets/diktanty.pdf LICENSE.txt"
    format=pei-i386
fi
for file in $files; do
    [ -f "$dir/$file" ] || fail "not installed: $dir/$file"
done
if [ -f "$dir/orfelka.exe" ]; then
    "$objdump" -f "$dir/orfelka.exe" | grep -q "file format $format\$" ||
        fail "the installed orfelka.exe is not the $bits-bit program ($format)"
fi
if [ "$bits" = 32 ]; then
    extra=$(cd "$dir" && find . -type f | sed 's|^\./||' | grep -v -x -e orfelka.exe -e uninstall.exe -e LICENSE.txt -e 'worksheets/.*\.pdf')
    [ -z "$extra" ] || fail "the 32-bit install holds more than its exe and the worksheets: $extra"
fi
for entry in "Орфелька" "Листы для печати и ключ"; do
    [ -f "$menu/$entry.lnk" ] || fail "no Start-menu entry «$entry» in $menu"
done
grep -a -q 'diktanty.pdf' "$menu/Листы для печати и ключ.lnk" 2>/dev/null ||
    fail "«Листы для печати и ключ» does not point at the worksheets"
registered || fail "the uninstaller is not listed under $key"
[ -z "$(find "$prefix/drive_c/Program Files" "$prefix/drive_c/Program Files (x86)" -iname '*orfelka*' 2>/dev/null)" ] ||
    fail "something went into Program Files"

# The installed program, with nothing but its own folder to load from.
"$WINE_SCRIPT" --prefix "$prefix" "$dir/orfelka.exe" >"$work/stdout" 2>"$work/stderr" &
program=$!
if find_window "Орфелька"; then
    close_and_end "the installed program"
else
    fail "the installed program showed no window"
    kill "$program"
    program=""
fi
"$WINE_SCRIPT" --prefix "$prefix" --wait

# The uninstaller hands over to a copy of itself in the temporary folder and
# returns at once: wait for the folder to go.
"$WINE_SCRIPT" --prefix "$prefix" "$dir/uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
until_true 60 sh -c "[ ! -e '$dir' ]" || fail "the program's folder is still there a minute after uninstalling"
"$WINE_SCRIPT" --prefix "$prefix" --wait
! registered || fail "the uninstaller is still listed under $key"
tree >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
    fail "uninstalling left the prefix changed:"
    diff "$work/before" "$work/after" >&2
fi
[ "$failures" -eq 0 ]
