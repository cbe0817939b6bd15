# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows (cmake/mingw-w64.cmake). Used both to
# build Qt 6 for Windows (scripts/build-qt-windows) and to build the program
# (preset windows).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORFELKA_MINGW_TRIPLET x86_64-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake")
