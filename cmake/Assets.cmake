# Programs look for their files in ../share/quillmere, in the build folder as well as once installed: "assets" holds the
# authored files and "generated" what the build makes of them.
set(QUILLMERE_SHARE ${PROJECT_BINARY_DIR}/share/quillmere)
file(MAKE_DIRECTORY ${QUILLMERE_SHARE}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${QUILLMERE_SHARE}/assets SYMBOLIC)

set(generated_files "")

# Makes one file of "generated", and those that it names, by running quillmere-bake with some options.
function(quillmere_bake output)
    cmake_parse_arguments(BAKE "" "" "OPTIONS;DEPENDS" ${ARGN})
    add_custom_command(
        OUTPUT ${QUILLMERE_SHARE}/generated/${output}
        COMMAND quillmere-bake --output ${QUILLMERE_SHARE}/generated ${BAKE_OPTIONS}
        DEPENDS quillmere-bake ${BAKE_DEPENDS}
        COMMENT "Baking ${output}"
        VERBATIM)
    set(generated_files ${generated_files} ${QUILLMERE_SHARE}/generated/${output} PARENT_SCOPE)
endfunction()

# The list is a dependency too, so that taking a sprite away bakes the atlases again.
set(sprite_folder ${PROJECT_SOURCE_DIR}/assets/sprites)
file(GLOB_RECURSE sprite_files CONFIGURE_DEPENDS ${sprite_folder}/*.svg ${sprite_folder}/*.json)
file(CONFIGURE OUTPUT sprite-list.txt CONTENT "${sprite_files}")
quillmere_bake(atlases/index.json
    OPTIONS --sprites ${sprite_folder}
    DEPENDS ${sprite_files} ${PROJECT_BINARY_DIR}/sprite-list.txt)

find_file(QUILLMERE_FALLBACK_FONT NAMES TerminusTTF-4.46.0.ttf TerminusTTF.ttf
    PATHS /usr/share/fonts/truetype/terminus NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "Terminus as a TrueType file (Debian: fonts-terminus)")
set(game_font ${PROJECT_SOURCE_DIR}/assets/fonts/BoldPixels.txt)
quillmere_bake(typefaces/BoldPixels.json OPTIONS --font ${game_font} --name BoldPixels DEPENDS ${game_font})
quillmere_bake(typefaces/Terminus.json
    OPTIONS --font ${QUILLMERE_FALLBACK_FONT} --name Terminus
    DEPENDS ${QUILLMERE_FALLBACK_FONT})

add_custom_target(generated_assets DEPENDS ${generated_files})
add_dependencies(app generated_assets)
