# Picks the newest Clang on the machine, unless the caller named a compiler.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(QUARROW_CLANG NAMES clang++-19 clang++-20 clang++-18 clang++-17 clang++-16 clang++)
    if(QUARROW_CLANG)
        set(CMAKE_CXX_COMPILER "${QUARROW_CLANG}")
    endif()
endif()
