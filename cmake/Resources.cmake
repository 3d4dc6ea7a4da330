# Compiles every file below resources/ into the target, for foundation/resources.h to look up.
function(vela_embed_resources target)
    set(folder ${PROJECT_SOURCE_DIR}/resources)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake)
    set(output ${PROJECT_BINARY_DIR}/resource_table.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DFILES=${files}" -DOUTPUT=${output} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Embedding resources"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
