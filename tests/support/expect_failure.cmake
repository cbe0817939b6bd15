# SPDX-License-Identifier: MIT
# Runs a command (its arguments separated by |) and passes only when it fails
# with what it prints, on standard output or error, matching EXPECT.
#   cmake -DCOMMAND=prog|arg|... -DEXPECT=regex -P expect_failure.cmake
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(
    COMMAND ${command}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE message
    ERROR_VARIABLE message)
if(result EQUAL 0)
    message(FATAL_ERROR "the command succeeded: ${COMMAND}")
endif()
if(NOT message MATCHES "${EXPECT}")
    message(FATAL_ERROR "expected a message matching '${EXPECT}', got: ${message}")
endif()
message(STATUS "failed as expected: ${message}")
