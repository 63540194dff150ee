include(${CMAKE_CURRENT_LIST_DIR}/AddSubdirectories.cmake)

set(THRUMWICKS_HARNESS ${PROJECT_SOURCE_DIR}/tests/harness/with-servers)

# thrumwicks_add_test(NAME SOURCES files... [LIBS libs...] [X11] [PULSE] [TIMEOUT s])
# Every test runs in a private session (its own HOME and XDG directories); X11 and
# PULSE give it its own Xvfb and PulseAudio servers.
function(thrumwicks_add_test name)
    cmake_parse_arguments(T "X11;PULSE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE thrumwicks_core thrumwicks_fakes Qt6::Test ${T_LIBS})
    set(flags)
    if(T_X11)
        list(APPEND flags --x11)
    endif()
    if(T_PULSE)
        list(APPEND flags --pulse)
    endif()
    add_test(NAME ${name} COMMAND ${THRUMWICKS_HARNESS} ${flags} -- $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
