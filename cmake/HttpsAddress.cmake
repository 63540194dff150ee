# thrumwicks_check_https_address(VARIABLE) stops the configuration unless the
# variable is empty or an https address with a host, written in plain URL
# characters: the program shows and opens the address as it is given.
function(thrumwicks_check_https_address variable)
    set(value "${${variable}}")
    if(value STREQUAL "")
        return()
    endif()
    set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
    set(rest "[A-Za-z0-9._~!$&'()*+,;=:@%/?#-]*")
    if(NOT value MATCHES "^https://${host}(:[0-9]+)?(/${rest})?$")
        message(FATAL_ERROR "${variable} must be an https address with a host, such as "
                            "https://thrumwicks.example/, not \"${value}\"")
    endif()
endfunction()
