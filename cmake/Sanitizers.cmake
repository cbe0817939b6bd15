# SPDX-License-Identifier: MIT
# A build with AddressSanitizer (the asan preset) carries the suppressions of
# tests/lsan.supp in every program it links, through LeakSanitizer's own
# hook, so that its tests pass whether or not their environment names the
# file (a plain ctest in build-asan as well as the preset).
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    set(lsan_file "${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lsan_file}")
    file(STRINGS "${lsan_file}" lsan_lines REGEX "^[a-z_]+:")
    list(JOIN lsan_lines "\\n" ORFELKA_LSAN_SUPPRESSIONS)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp.in"
        "${PROJECT_BINARY_DIR}/lsan_suppressions.cpp" @ONLY)
    add_library(orfelka_lsan_suppressions OBJECT "${PROJECT_BINARY_DIR}/lsan_suppressions.cpp")
    set_target_properties(orfelka_lsan_suppressions PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # Programs only: a static library that took the objects would be built
    # without waiting for them.
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:orfelka_lsan_suppressions>)
endif()
