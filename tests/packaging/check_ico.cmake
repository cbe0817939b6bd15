# SPDX-License-Identifier: MIT
# The Windows main icon holds six images: 16, 32 and 48 px, each once in 16
# and once in 256 colours.   -DICOTOOL= -DICO=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
require_tool("${ICOTOOL}" icoutils)
run_checked(output "${ICOTOOL}" --list "${ICO}")
string(REGEX MATCHALL "--width=[0-9]+ --height=[0-9]+ --bit-depth=[0-9]+ --palette-size=[0-9]+"
    found "${output}")
set(expected)
foreach(size IN ITEMS 16 32 48)
    list(APPEND expected
        "--width=${size} --height=${size} --bit-depth=4 --palette-size=16"
        "--width=${size} --height=${size} --bit-depth=8 --palette-size=256")
endforeach()
list(LENGTH found count)
if(NOT count EQUAL 6)
    message(FATAL_ERROR "expected 6 images, icotool lists:\n${output}")
endif()
expect_same_files("images of ${ICO}" "${expected}" "${found}")
