# SPDX-License-Identifier: MIT
# The staging prefix holds exactly the expected files.
#   -DSTAGING= -DFILES=a|b|...
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${STAGING}" "${STAGING}/*")
string(REPLACE "|" ";" expected "${FILES}")
expect_same_files("installed files" "${expected}" "${found}")
