# vq_add_test(NAME SOURCES... LIBS... [TIMEOUT s]): one Qt Test executable registered with CTest.
# Every timeout is multiplied by VQ_TEST_TIMEOUT_SCALE, for builds that run slower (sanitizers).
set(VQ_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor applied to every test's timeout")
function(vq_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${VQ_TEST_TIMEOUT_SCALE}")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test vq_test_flags ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=")
endfunction()
