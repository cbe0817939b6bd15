#!/bin/sh
# SPDX-License-Identifier: MIT
# The 32-bit program loads on Windows 7: its PE header names Windows 7 (6.1)
# or older as the oldest system, and it imports nothing that Windows 7
# lacks. Wine provides Windows 10's functions whatever version it says it
# is, so the import table is the proof. Lists every DLL and function the
# executable imports, then each that fails:
# - a DLL that is not one of Windows 7's own (the UCRT's api-ms-win-crt-* and
#   ucrtbase.dll, the API sets that came later such as
#   api-ms-win-core-synch-l1-2-0.dll, shcore.dll, combase.dll, ...);
# - a function that arrived with Windows 8, 8.1 or 10 in a DLL that Windows 7
#   has (Qt 5.15 loads those it uses at run time, where it checks for them).
#
# usage: check_imports.sh OBJDUMP EXE
set -u
objdump=$1
exe=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$objdump" -p "$exe" >"$work/headers" || { echo "FAIL: $objdump cannot read $exe" >&2; exit 1; }

# MajorSubsystemVersion and MinorSubsystemVersion are hexadecimal in objdump's
# listing on some versions, decimal on others: both read as numbers below 16.
version() { sed -n "s/^$1[[:space:]]*//p" "$work/headers" | head -n 1; }
major=$(version MajorSubsystemVersion)
minor=$(version MinorSubsystemVersion)
echo "subsystem version: $major.$minor"
[ -n "$major" ] && [ -n "$minor" ] || fail "no subsystem version in the PE header"
if [ -n "$major" ] && [ -n "$minor" ] && [ $((major * 100 + minor)) -gt 601 ]; then
    fail "subsystem version $major.$minor: Windows 7 (6.1) refuses to load it"
fi

# Windows 7's own DLLs that a Qt Widgets program may import.
windows7_dlls="advapi32 comctl32 comdlg32 crypt32 d3d9 dwmapi gdi32 imm32 kernel32 mpr msvcrt
netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
winspool.drv wtsapi32 ws2_32"

# Functions of those DLLs that Windows 7 does not have (Windows 8, 8.1, 10).
newer_functions="GetSystemTimePreciseAsFileTime CreateFile2 CopyFile2 CreateFileMappingFromApp
MapViewOfFileFromApp MapViewOfFile3 VirtualAlloc2 WaitOnAddress WakeByAddressSingle WakeByAddressAll
GetCurrentThreadStackLimits PrefetchVirtualMemory DiscardVirtualMemory OfferVirtualMemory
ReclaimVirtualMemory GetOverlappedResultEx SetThreadDescription GetThreadDescription
GetProcessMitigationPolicy SetProcessMitigationPolicy GetProcessInformation SetProcessInformation
IsWow64Process2 GetSystemCpuSetInformation InitializeSynchronizationBarrier EnterSynchronizationBarrier
QueryUnbiasedInterruptTimePrecise GetCurrentPackageId GetCurrentPackageFullName GetPackageFamilyName
AddDllDirectory SetDefaultDllDirectories RemoveDllDirectory
GetDpiForMonitor GetDpiForWindow GetDpiForSystem GetSystemMetricsForDpi SystemParametersInfoForDpi
AdjustWindowRectExForDpi EnableNonClientDpiScaling SetProcessDpiAwarenessContext
SetThreadDpiAwarenessContext GetThreadDpiAwarenessContext GetWindowDpiAwarenessContext
GetAwarenessFromDpiAwarenessContext AreDpiAwarenessContextsEqual SetProcessDpiAwareness
GetProcessDpiAwareness LogicalToPhysicalPointForPerMonitorDPI PhysicalToLogicalPointForPerMonitorDPI
GetPointerType GetPointerInfo GetPointerFrameInfo GetPointerPenInfo GetPointerTouchInfo
GetPointerDevices GetPointerDeviceRects EnableMouseInPointer IsMouseInPointerEnabled
InjectTouchInput InitializeTouchInjection RegisterPointerDeviceNotifications SetCoalescableTimer
IsImmersiveProcess"

# objdump lists the import table as "DLL Name: X" followed by one line per
# function: its address, its hint and its name (or <none> and an ordinal).
awk '
    /^[[:space:]]*DLL Name:/ { dll = tolower($3); print "dll " dll; next }
    /^[[:space:]]*$/ { dll = "" }
    dll != "" && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ && NF == 3 { print "fn " dll " " $3 }
    dll != "" && $1 ~ /^[0-9a-f]+$/ && $2 == "<none>" { print "fn " dll " ordinal-" $3 }
' "$work/headers" >"$work/imports"

grep -q '^dll ' "$work/imports" || fail "no imported DLL listed: is $exe a Windows executable?"
echo "imports of $(basename "$exe"):"
sed -n 's/^dll //p' "$work/imports" | sort -u | while read -r dll; do
    echo "  $dll: $(sed -n "s/^fn $dll //p" "$work/imports" | sort | tr '\n' ' ')"
done

for dll in $(sed -n 's/^dll //p' "$work/imports" | sort -u); do
    case " $(echo $windows7_dlls) " in
        *" ${dll%.dll} "* | *" $dll "*) ;;
        *) fail "imports $dll, which Windows 7 does not have" ;;
    esac
done
for name in $newer_functions; do
    hits=$(awk -v f="$name" '$1 == "fn" && $3 == f { print $2 }' "$work/imports" | sort -u | tr '\n' ' ')
    [ -z "$hits" ] || fail "imports $name (${hits% }), which Windows 7 does not have"
done
[ "$failures" -eq 0 ]
