# SPDX-License-Identifier: MIT
# The installed metainfo passes appstreamcli's pedantic offline validation,
# alone and together with the desktop entry and icons it refers to, and
# carries the project's version as its release.
# Its screenshot is docs/screenshot.png, a picture of the whole window.
#   -DAPPSTREAMCLI= -DSTAGING= -DFILE= -DVERSION= -DSCREENSHOT=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
require_tool("${APPSTREAMCLI}" appstream)
run_checked(single "${APPSTREAMCLI}" validate --no-net --pedantic --no-color "${FILE}")
run_checked(tree "${APPSTREAMCLI}" validate-tree --no-net --pedantic --no-color "${STAGING}")
message(STATUS "${single}${tree}")
# Only notes may remain; the one expected is that a .invalid id does not look
# like a registered domain.
foreach(report IN ITEMS single tree)
    string(REGEX MATCHALL "(^|\n) *[EWP]: [^\n]*" issues "${${report}}")
    if(issues)
        message(FATAL_ERROR "appstreamcli reports:\n${issues}")
    endif()
endforeach()

file(READ "${FILE}" metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "no release ${VERSION} in ${FILE}")
endif()

if(NOT metainfo MATCHES "<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/docs/screenshot\\.png</image>")
    message(FATAL_ERROR "the metainfo's screenshot is not docs/screenshot.png with its size")
endif()
set(named "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
if(NOT EXISTS "${SCREENSHOT}")
    message(FATAL_ERROR "${SCREENSHOT} is missing: make it with scripts/screenshot")
endif()
# A PNG's size stands in its header: width and height, 4 bytes each, from
# byte 16.
file(READ "${SCREENSHOT}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT "${width}x${height}" STREQUAL "851x613" OR NOT named STREQUAL "851x613")
    message(FATAL_ERROR "the screenshot is ${width}x${height} and the metainfo says ${named}; the window is 851x613")
endif()
