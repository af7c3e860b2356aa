# Warnings and definitions the project compiles with. Tests may build QStrings from literals.
add_library(vq_test_flags INTERFACE)
target_compile_options(vq_test_flags INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow>)
target_compile_definitions(vq_test_flags INTERFACE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

add_library(vq_warnings INTERFACE)
target_link_libraries(vq_warnings INTERFACE vq_test_flags)
target_compile_definitions(vq_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
