# vela_floor(<name> SHARED|OBJECT FOLDERS <folder>... [ON <floor>])
#
# Makes the target veladraw_<name> from every source below the folders. A floor may include its
# own headers and those of the floors it stands on; any other include fails the build.
function(vela_floor name type)
    cmake_parse_arguments(PARSE_ARGV 2 floor "" "ON" "FOLDERS")
    set(target veladraw_${name})

    # The library proper keeps its public headers at the top of include/veladraw/.
    set(public include/veladraw/${name})
    if(name STREQUAL "library")
        set(public include/veladraw)
    endif()
    list(TRANSFORM floor_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE source_patterns)
    list(TRANSFORM floor_FOLDERS APPEND "/*.h" OUTPUT_VARIABLE header_patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_patterns})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${header_patterns})
    file(GLOB public_headers CONFIGURE_DEPENDS ${public}/*.h)

    add_library(${target} ${type} ${sources} ${headers} ${public_headers})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE ${PROJECT_SOURCE_DIR})
    if(type STREQUAL "OBJECT")
        set_property(GLOBAL APPEND PROPERTY VELADRAW_OBJECTS $<TARGET_OBJECTS:${target}>)
    endif()

    set(allowed ${floor_FOLDERS} ${public})
    if(floor_ON)
        target_link_libraries(${target} PUBLIC veladraw_${floor_ON})
        get_target_property(below veladraw_${floor_ON} VELADRAW_ALLOWED)
        list(APPEND allowed ${below})
    endif()
    set_target_properties(${target} PROPERTIES VELADRAW_ALLOWED "${allowed}")

    vela_check_includes(${name} "${sources};${headers};${public_headers}" "${allowed}")
endfunction()

# Fails the build when one of the files includes a project header from outside the allowed folders.
function(vela_check_includes name files allowed)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${name}.includes-checked
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${allowed}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.includes-checked
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(veladraw_${name}_includes ALL DEPENDS ${name}.includes-checked)
endfunction()

# The same for a program that, like any host, may see its own folder and the public headers only.
function(vela_check_public_includes folder files)
    get_target_property(public veladraw_library VELADRAW_ALLOWED)
    list(FILTER public INCLUDE REGEX "^include/")
    vela_check_includes(${folder} "${files}" "${folder};include/veladraw/qt;${public}")
endfunction()
