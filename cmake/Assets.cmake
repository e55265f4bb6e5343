# Programs look for their files in ../share/quillmere, in the build folder as well as once installed: "assets" holds the
# authored files and "generated" what the build makes of them.
set(QUILLMERE_SHARE ${PROJECT_BINARY_DIR}/share/quillmere)
file(MAKE_DIRECTORY ${QUILLMERE_SHARE}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${QUILLMERE_SHARE}/assets SYMBOLIC)

add_custom_target(generated_assets)
add_dependencies(app generated_assets)
