# Every .cpp file below some folders, except a program's Main.cpp.
function(quillmere_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer: a static library of its FOLDERS. USES are the layers that it may include (scripts/check-layers holds it to
# that), and WRAPS the libraries whose headers stay inside it.
function(quillmere_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    quillmere_sources(sources ${LAYER_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
endfunction()
