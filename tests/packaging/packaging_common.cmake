# SPDX-License-Identifier: MIT
# Helpers shared by the packaging checks, which run as cmake -P scripts.

# Fails, naming the Debian package to install, when a tool was not found.
function(require_tool path package)
    if(NOT path OR NOT EXISTS "${path}")
        message(FATAL_ERROR "missing tool: install the Debian package ${package} (scripts/install-deps)")
    endif()
endfunction()

# run_checked(<out-var> <command> [args...]): runs the command and fails with
# its output unless it exits with 0; stores stdout and stderr together.
function(run_checked out)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " shown)
        message(FATAL_ERROR "`${shown}` failed (${result}):\n${output}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Compares two lists as sets of lines and fails with the difference.
function(expect_same_files what expected found)
    list(SORT expected)
    list(SORT found)
    if(NOT expected STREQUAL found)
        set(missing ${expected})
        list(REMOVE_ITEM missing ${found})
        set(extra ${found})
        list(REMOVE_ITEM extra ${expected})
        list(JOIN missing "\n  " missing)
        list(JOIN extra "\n  " extra)
        message(FATAL_ERROR "${what}:\nmissing:\n  ${missing}\nunexpected:\n  ${extra}")
    endif()
endfunction()
