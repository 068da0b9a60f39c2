find_package(PkgConfig REQUIRED)

# Every target shares one precompiled header, so all must be compiled with the same options.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(precompiled STATIC "${CMAKE_BINARY_DIR}/Precompiled.cpp")
target_precompile_headers(precompiled PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")

# A layer is seen through a folder that holds a link to it and nothing else. A target thus finds the headers of the
# layers it links, and the compiler refuses any other.
function(quarrow_expose target folder)
    set(view "${CMAKE_BINARY_DIR}/include/${target}")
    get_filename_component(parent "${view}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${view}")
endfunction()

# quarrow_library(NAME [layers it stands on...]): the library of the current folder.
function(quarrow_library name)
    add_library(${name} STATIC)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    quarrow_expose(${name} "${folder}")
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# quarrow_program(NAME sources...): an executable that may include the headers of the current folder.
function(quarrow_program name)
    add_executable(${name} ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    quarrow_expose(${name} "${folder}")
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# quarrow_wraps(TARGET packages...): links third-party libraries, by their pkg-config names, privately.
# Their compiler options are left out: they would not match the precompiled header.
function(quarrow_wraps target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "${package}" id)
        pkg_check_modules(${id} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${id}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${id}_LINK_LIBRARIES})
    endforeach()
endfunction()

# quarrow_loads(TARGET packages...): the headers of libraries that the target loads itself when first needed
# (engine/core/SharedLibrary.h) rather than linking them, so that the program starts without them.
function(quarrow_loads target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "${package}" id)
        pkg_check_modules(${id} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${id}_INCLUDE_DIRS})
    endforeach()
endfunction()
