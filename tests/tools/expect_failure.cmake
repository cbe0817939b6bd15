# Runs the catalogue generator on a broken fixture and passes only when it
# fails with the expected message.
#   cmake -DGENERATOR=... -DFIXTURE=... -DOUTPUT=... -DEXPECT=regex -P expect_failure.cmake
execute_process(
    COMMAND "${GENERATOR}" "${FIXTURE}" "${OUTPUT}"
    RESULT_VARIABLE result
    ERROR_VARIABLE message)
if(result EQUAL 0)
    message(FATAL_ERROR "the generator accepted ${FIXTURE}")
endif()
if(NOT message MATCHES "${EXPECT}")
    message(FATAL_ERROR "expected a message matching '${EXPECT}', got: ${message}")
endif()
message(STATUS "rejected as expected: ${message}")
