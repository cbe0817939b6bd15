# SPDX-License-Identifier: MIT
# Cross-compiling for 32-bit Windows (cmake/mingw-w64.cmake): the program
# for Windows 7 and later against the static Qt 5.15 (preset windows7).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ORFELKA_MINGW_TRIPLET i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake")

# Every executable self-contained: the compiler's runtime (libstdc++,
# libgcc, winpthread) linked in, as Qt is. The PE header names Windows 7
# (6.1) as the oldest system that loads it; release builds without symbols.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -Wl,--major-subsystem-version,6,--minor-subsystem-version,1,--major-os-version,6,--minor-os-version,1")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
