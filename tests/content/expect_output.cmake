# Runs a command (its arguments separated by |) and passes only when it fails
# and its standard output matches EXPECT.
#   cmake -DCOMMAND=prog|arg|... -DEXPECT=regex -P expect_output.cmake
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(
    COMMAND ${command}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the command succeeded: ${COMMAND}")
endif()
if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "expected output matching '${EXPECT}', got: ${output}")
endif()
