# SPDX-License-Identifier: MIT
# Compiles the program's resource script with MinGW's windres, as a Windows
# build would, so the resources can be read back on Linux. The host compiler
# stands in for the cross preprocessor.
#   -DWINDRES= -DPREPROCESSOR= -DRC= -DRES=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
require_tool("${WINDRES}" binutils-mingw-w64-x86-64)
file(REMOVE "${RES}")
run_checked(output "${WINDRES}"
    "--preprocessor=${PREPROCESSOR}"
    --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
    --input-format=rc --output-format=res
    "--input=${RC}" "--output=${RES}")
