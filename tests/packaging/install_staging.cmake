# SPDX-License-Identifier: MIT
# Installs the build into a fresh staging prefix, as `cmake --install` would
# into a system one.   -DBUILD_DIR= -DSTAGING=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
file(REMOVE_RECURSE "${STAGING}")
run_checked(output "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGING}")
message(STATUS "${output}")
