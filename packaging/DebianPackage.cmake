# CPack makes the .deb from what the install rules put in place:
#   cmake --build BUILD --target package
# The package installs under /usr whatever CMAKE_INSTALL_PREFIX says.

# Debian keeps a changelog beside the copyright of every package; one built
# from its own project's sources (a native package) names it changelog.gz.
execute_process(
  COMMAND env LC_ALL=C date -u -R -d "${STAKORA_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE STAKORA_RELEASE_DATE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(stakora_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME stakora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stakora)
set(CPACK_PACKAGE_VENDOR "Stakora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${STAKORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game with toy bricks")
set(CPACK_PACKAGE_DESCRIPTION
    "Stakora is a falling-block puzzle game for the desktop. Pieces of eleven\n\
kinds, made of one to four toy bricks, fall into a well of 10 x 20 cells.\n\
Fit them together to fill whole rows: full rows vanish, the level rises\n\
every five rows and the pieces fall faster. The game covers the whole\n\
screen and is played with the keyboard.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${STAKORA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${STAKORA_HOMEPAGE})
# dpkg-shlibdeps reads the program and names the libraries it links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
