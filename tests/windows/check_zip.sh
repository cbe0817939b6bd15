#!/bin/sh
# SPDX-License-Identifier: MIT
# A portable zip: one folder orfelka-VERSION-FLAVOUR holding exactly the
# expected files, and every DLL that the program and its plugins import is
# either in the zip or one of Windows' own. FLAVOUR windows: the 64-bit program,
# the Qt libraries and plugins it loads, the compiler's runtime, qt.conf,
# Qt's Russian catalogue, the worksheets, the licence; windows7: the single
# 32-bit exe, the worksheets, the licence.
#
# usage: check_zip.sh ZIP OBJDUMP VERSION DATA_DIR FLAVOUR
#   DATA_DIR: the dictations, one worksheet each besides the catalogue.
set -u
zip=$1
objdump=$2
version=$3
data=$4
flavour=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

unzip -q "$zip" -d "$work" || { echo "FAIL: cannot unpack $zip" >&2; exit 1; }
top="orfelka-$version-$flavour"
[ -d "$work/$top" ] || { echo "FAIL: $zip has no folder $top" >&2; ls "$work" >&2; exit 1; }

{
    printf '%s\n' orfelka.exe worksheets/diktanty.pdf LICENSE.txt
    [ "$flavour" = windows7 ] || printf '%s\n' Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
        libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
        platforms/qwindows.dll styles/qwindowsvistastyle.dll \
        qt.conf translations/qtbase_ru.qm
    for correct in "$data"/*.correct.txt; do
        n=$(basename "$correct" .correct.txt)
        echo "worksheets/diktant-$n.pdf"
    done
} | sort >"$work/expected"
(cd "$work/$top" && find . -type f | sed 's|^\./||' | sort) >"$work/actual"
if ! cmp -s "$work/expected" "$work/actual"; then
    fail "the zip's files differ from the expected ones (< expected, > in the zip):"
    diff "$work/expected" "$work/actual" >&2
fi

# Windows' own DLLs that a Qt Widgets program may import.
system_dlls="advapi32 authz comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
wtsapi32 ws2_32 mpr shcore wininet crypt32 bcrypt"
(cd "$work/$top" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|.*/||' | tr 'A-Z' 'a-z') >"$work/shipped"
for binary in $(cd "$work/$top" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \)); do
    "$objdump" -p "$work/$top/$binary" >"$work/headers" 2>/dev/null || { fail "$objdump cannot read $binary"; continue; }
    for dll in $(sed -n 's/^[[:space:]]*DLL Name: //p' "$work/headers" | tr 'A-Z' 'a-z'); do
        grep -qxF "$dll" "$work/shipped" && continue
        case "$dll" in api-ms-win-*) continue ;; esac
        name=${dll%.dll}
        case " $(echo $system_dlls) " in *" $name "*) continue ;; esac
        fail "$binary imports $dll, which is neither in the zip nor a Windows system DLL"
    done
done
[ "$failures" -eq 0 ]
