# Compiler settings shared by every target of the project.

option(FESTA_BUILD_TESTS "Build the GoogleTest suites" ON)
option(FESTA_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON)
option(FESTA_BUILD_FUZZERS "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
set(FESTA_SANITIZERS "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# The game's texts are Shift-JIS in memory: every narrow literal is compiled to code page 932. Only
# g++ can do that; clang serves the fuzz build alone, whose targets hold no Japanese literals.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP932>")
elseif(NOT FESTA_BUILD_FUZZERS)
    message(FATAL_ERROR "The game's Shift-JIS literals need g++ (-fexec-charset=CP932)")
endif()
add_compile_options(-Wall -Wextra)

if(FESTA_SANITIZERS)
    add_compile_options(-fsanitize=${FESTA_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${FESTA_SANITIZERS})
endif()
if(FESTA_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer (the fuzz preset)")
    endif()
    # Every library is instrumented for coverage; the fuzz targets link libFuzzer's driver.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
