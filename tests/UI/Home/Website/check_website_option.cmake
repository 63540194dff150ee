cmake_minimum_required(VERSION 3.25)

# Runs the check on each address in a configuration of its own and compares
# whether it was accepted. With ADDRESS set, checks that one address.
if(DEFINED ADDRESS)
    include(${HTTPS_ADDRESS_MODULE})
    set(THRUMWICKS_WEBSITE_URL "${ADDRESS}")
    thrumwicks_check_https_address(THRUMWICKS_WEBSITE_URL)
    return()
endif()

set(accepted
    ""
    "https://thrumwicks.example"
    "https://thrumwicks.example/"
    "https://www.thrumwicks.example:8443/download/linux?from=app#top"
    "https://xn--thrumwicks-9ya.example/%E4%B8%AD")
set(refused
    "http://thrumwicks.example/"
    "HTTPS://thrumwicks.example/"
    "https://"
    "https:///path"
    "https://-thrumwicks.example/"
    "https://thrumwicks.example/a b"
    "https://thrumwicks.example/\")thrumwicks\""
    "https://user@thrumwicks.example/"
    "https://thrumwicks.example?query"
    "javascript:alert(1)"
    "file:///etc/passwd")

set(failures 0)
foreach(expectation accepted refused)
    foreach(address IN LISTS ${expectation})
        execute_process(
            COMMAND ${CMAKE_COMMAND} -DHTTPS_ADDRESS_MODULE=${HTTPS_ADDRESS_MODULE} "-DADDRESS=${address}"
                    -P ${CMAKE_CURRENT_LIST_FILE}
            RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
        if((expectation STREQUAL "accepted") AND NOT (result EQUAL 0))
            message(SEND_ERROR "refused \"${address}\"")
            math(EXPR failures "${failures} + 1")
        elseif((expectation STREQUAL "refused") AND (result EQUAL 0))
            message(SEND_ERROR "accepted \"${address}\"")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} addresses judged wrongly")
endif()
