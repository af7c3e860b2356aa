# Included before any target exists when VQ_FUZZ is on: every library and executable of this build is
# instrumented for libFuzzer and the sanitizers, so the fuzzers see coverage inside the project's code.
# A normal build never includes this file.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VQ_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# UB stops the run instead of scrolling past as a message.
add_compile_options(
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
