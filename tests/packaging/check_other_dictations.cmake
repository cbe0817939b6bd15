# SPDX-License-Identifier: MIT
# A build of another folder of dictations (ORFELKA_DATA_DIR) makes its
# worksheets from that folder, as it does the program's catalogue: one sheet
# for each of the folder's dictations and none more, each with its texts.
#   -DSOURCE= -DWORK= -DGENERATOR= -DDATA= -DPDFTOTEXT=
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/packaging_common.cmake")
require_tool("${PDFTOTEXT}" poppler-utils)

run_checked(output "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G "${GENERATOR}"
    "-DORFELKA_DATA_DIR=${DATA}" -DORFELKA_BUILD_TESTS=OFF -DORFELKA_BUILD_BENCHMARKS=OFF)
run_checked(output "${CMAKE_COMMAND}" --build "${WORK}" --target worksheets --parallel 2)

file(GLOB corrects RELATIVE "${DATA}" "${DATA}/*.correct.txt")
set(expected "diktanty.pdf")
foreach(correct IN LISTS corrects)
    string(SUBSTRING "${correct}" 0 2 number)
    list(APPEND expected "diktant-${number}.pdf")
    # The sheet shows the error text, its first line as the folder has it.
    file(STRINGS "${DATA}/${number}.error.txt" lines ENCODING UTF-8)
    list(GET lines 0 first)
    run_checked(text "${PDFTOTEXT}" "${WORK}/worksheets/diktant-${number}.pdf" -)
    string(FIND "${text}" "${first}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "diktant-${number}.pdf does not show «${first}» of ${DATA}/${number}.error.txt:\n${text}")
    endif()
endforeach()
file(GLOB found RELATIVE "${WORK}/worksheets" "${WORK}/worksheets/*.pdf")
expect_same_files("the worksheets of ${DATA}" "${expected}" "${found}")
