# Shared build helpers: warnings for our own code, engine modules, whole-archive linking.

# Our code builds with warnings as errors; third-party headers are included as system headers.
function(playtown_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wshadow
                                             -Wnon-virtual-dtor -Wno-missing-field-initializers)
    # GCC 12 at -O3 reports overlaps and overflows inside libstdc++'s string concatenation that
    # cannot happen (its bugs 105329 and 105651), so those two checks are off there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
    endif()
    target_compile_definitions(${target} PRIVATE SDL_DISABLE_IMMINTRIN_H)
endfunction()

# playtown_module(NAME DIR [DEPS ...]): a static library of every .cpp in DIR.
# Components register their scene loaders from static initialisers, so executables link
# modules whole (playtown_link_modules) or the linker would drop those registrations.
function(playtown_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        # A module with headers only (or none yet) passes its dependencies on.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    playtown_warnings(${name})
    set_property(GLOBAL APPEND PROPERTY PLAYTOWN_MODULES ${name})
endfunction()

# Links every module whole into an executable, so self-registering components are kept.
function(playtown_link_modules target)
    get_property(modules GLOBAL PROPERTY PLAYTOWN_MODULES)
    # Raw flags rather than CMake's WHOLE_ARCHIVE feature: CMake 3.25 repeats a module that comes
    # in again as another module's dependency inside a second whole-archive group, which defines
    # everything twice. Repeats after --no-whole-archive are plain archives and add nothing.
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${modules} -Wl,--no-whole-archive)
endfunction()
