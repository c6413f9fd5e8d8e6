set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# For everyday work: quick to compile, fast enough to play, with line numbers in back traces.
set(CMAKE_CXX_FLAGS_QUICK "-Og -g1")

option(ZARN_WERROR "Treat warnings as errors" OFF)
set(ZARN_SANITIZE "" CACHE STRING "Sanitizers, as -fsanitize= takes them")
# With clang: the fuzz targets are built for libFuzzer, and everything that they link is instrumented for it. Without it
# they are programs that replay their corpus.
option(ZARN_FUZZ "Build the fuzz targets for libFuzzer" OFF)

# Fused multiply-adds would let clients on different processors round a match differently.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string and std::vector.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # Asio uses fences, which the thread sanitizer cannot follow.
    if(ZARN_SANITIZE STREQUAL "thread")
        add_compile_options(-Wno-tsan)
    endif()
endif()
if(ZARN_WERROR)
    add_compile_options(-Werror)
endif()
if(ZARN_SANITIZE)
    add_compile_options(-fsanitize=${ZARN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZARN_SANITIZE})
endif()
if(ZARN_FUZZ)
    # clang 14 fails on a coroutine with the check of calls through function pointers: "Cannot represent a difference
    # across sections".
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every file reads are compiled once.
add_library(zarn_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_precompile_headers(zarn_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

# Adds every source file under the given folders to the target.
function(zarn_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} REUSE_FROM zarn_precompiled)
endfunction()

# Lets the target include only the named folders of src/, so that an include in the wrong direction does not compile.
function(zarn_exports target)
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder ${ARGN})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()
