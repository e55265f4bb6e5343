# The programs find their files relative to themselves, so the installed tree runs from anywhere.
install(TARGETS quillmere quillmere-server DESTINATION bin)
install(DIRECTORY assets ${QUILLMERE_SHARE}/generated DESTINATION share/quillmere)
install(FILES packaging/quillmere.desktop DESTINATION share/applications)
install(FILES assets/sprites/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmere.svg)
install(FILES README.md DESTINATION share/doc/quillmere)
# The fallback font is made from Terminus, whose licence travels with it.
install(FILES /usr/share/doc/fonts-terminus/copyright DESTINATION share/doc/quillmere RENAME terminus-copyright OPTIONAL)

set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_CONTACT "The Quillmere developers")
set(CPACK_PACKAGE_DESCRIPTION "Inspect the vehicles that stop at your checkpoint, and let them pass or report them.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libbox2d2, libcurl4, libegl1, libfmt9, libgl1, libgles2, libmicrohttpd12, libsdl2-2.0-0, \
libsdl2-image-2.0-0, libsqlite3-0, libssl3, libstdc++6 (>= 12)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ca-certificates)
include(CPack)
