# The installed metainfo passes appstreamcli's pedantic offline validation,
# alone and together with the desktop entry and icons it refers to, and
# carries the project's version as its release.
#   -DAPPSTREAMCLI= -DSTAGING= -DFILE= -DVERSION=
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
