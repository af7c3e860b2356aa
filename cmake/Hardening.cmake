# Hardening of everything the project builds (GCC and Clang on ELF platforms): stack canaries in
# functions with arrays or addresses taken, checked variants of the C library's buffer functions
# (these need optimisation, so Debug builds go without), and a relocation table made read-only once
# the loader has resolved every symbol at start. tests/install checks the installed client has them.
option(VQ_HARDENING "Build with stack protection, checked buffer functions and read-only relocations" ON)

if(VQ_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-fstack-protector-strong)
    # Undefined first: a distribution's compiler may define another level already.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    if(NOT APPLE)
        add_link_options(LINKER:-z,relro,-z,now)
    endif()
endif()
