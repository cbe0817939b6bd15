# SPDX-License-Identifier: MIT
# Warning flags for the project's own targets, per compiler, in one place;
# generated and third-party code is left alone. Link orfelka_warnings to a
# target to give it these flags. -Wundef: a switch such as ORFELKA_HAVE_XCB
# is tested with #if, so that a misspelt name is an error, not "off".

option(ORFELKA_WARNINGS_AS_ERRORS "Treat compiler warnings in the project's own code as errors" OFF)

add_library(orfelka_warnings INTERFACE)
if(MSVC)
    target_compile_options(orfelka_warnings INTERFACE
        /W4 /permissive- /utf-8
        $<$<BOOL:${ORFELKA_WARNINGS_AS_ERRORS}>:/WX>)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(orfelka_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wundef
        $<$<BOOL:${ORFELKA_WARNINGS_AS_ERRORS}>:-Werror>)
else() # GCC
    target_compile_options(orfelka_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Woverloaded-virtual -Wundef
        $<$<BOOL:${ORFELKA_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
# Qt's strict string and connection checks: no implicit ASCII casts, no
# narrowing in connect.
target_compile_definitions(orfelka_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_STRICT_ITERATORS)
# Under Qt 5 the sizes and indices Qt takes are int, while the code counts in
# qsizetype as Qt 6 does, and Qt 5's flags mix two enums (QFrame's shape and
# shadow) that C++20 frowns on: both warnings are then about Qt 5's interface,
# not our code, which the Qt 6 build keeps checking for them.
if(QT_VERSION_MAJOR EQUAL 5 AND NOT MSVC)
    target_compile_options(orfelka_warnings INTERFACE -Wno-conversion -Wno-sign-conversion
        -Wno-deprecated-enum-enum-conversion)
endif()
