include(${CMAKE_CURRENT_LIST_DIR}/AddSubdirectories.cmake)

set(THRUMWICKS_HARNESS ${PROJECT_SOURCE_DIR}/tests/harness/with-servers)

# thrumwicks_add_test(NAME SOURCES files... [LIBS libs...] [X11] [PULSE] [TIMEOUT s])
# Every test runs in a private session (its own HOME and XDG directories); X11
# gives it its own Xvfb. PULSE runs it with its own PulseAudio (NAME) and, when
# THRUMWICKS_PIPEWIRE_TESTS is on, once more with its own PipeWire and its Pulse
# service (NAME_pipewire), and labels it "sound".
option(THRUMWICKS_PIPEWIRE_TESTS "Run the sound tests on PipeWire too" OFF)
function(thrumwicks_add_test name)
    cmake_parse_arguments(T "X11;PULSE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE thrumwicks_core thrumwicks_fakes Qt6::Test ${T_LIBS})
    set(flags)
    if(T_X11)
        list(APPEND flags --x11)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(tests ${name})
    if(T_PULSE)
        add_test(NAME ${name} COMMAND ${THRUMWICKS_HARNESS} ${flags} --pulse -- $<TARGET_FILE:${name}>)
        if(THRUMWICKS_PIPEWIRE_TESTS)
            add_test(NAME ${name}_pipewire COMMAND ${THRUMWICKS_HARNESS} ${flags} --pipewire -- $<TARGET_FILE:${name}>)
            list(APPEND tests ${name}_pipewire)
        endif()
    else()
        add_test(NAME ${name} COMMAND ${THRUMWICKS_HARNESS} ${flags} -- $<TARGET_FILE:${name}>)
    endif()
    set_tests_properties(${tests} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(T_PULSE)
        set_tests_properties(${tests} PROPERTIES LABELS sound)
    endif()
endfunction()

# thrumwicks_add_soak_test(NAME TARGET FUNCTION): one test function of a sound test's
# executable, on PulseAudio, only with the soak (ctest -L soak).
function(thrumwicks_add_soak_test name target function)
    add_test(NAME ${name} COMMAND ${THRUMWICKS_HARNESS} --pulse -- $<TARGET_FILE:${target}> ${function})
    set_tests_properties(${name} PROPERTIES LABELS "sound;soak" TIMEOUT 120 ENVIRONMENT THRUMWICKS_SOAK_TESTS=1)
endfunction()
