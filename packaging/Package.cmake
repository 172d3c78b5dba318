# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# The Debian package: cmake --build <build> --target package. It holds what
# the install rules install, under /usr; its run-time dependencies are
# computed from the binaries by dpkg-shlibdeps, plus what the programs load
# without linking it.

set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvelle)

configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/package/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright DESTINATION ${package_doc_dir})

# The changelog's newest entry names the version being packaged.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^quorvelle \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}")
endif()
set(package_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(
    OUTPUT ${package_changelog}
    COMMAND gzip -n -9 -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${package_changelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${package_changelog})
install(FILES ${package_changelog} DESTINATION ${package_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvelle developers")
set(CPACK_PACKAGE_CONTACT "The Quorvelle developers <${QUORVELLE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wizard that composes graphic buttons for programs and web pages")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvelle makes graphic buttons: a background picture with up to three
lines of caption text drawn over it. Pick the background from a library of
button sets, or open any BMP, ICO, WMF, EMF, JPG or RLE picture; type the
caption, choose its alignment, font and colour, and watch the live preview;
then save the button as PNG, BMP, TIF, JPG, PCX or TGA, or copy it to the
clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVELLE_WEB_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded, not linked: Qt's reader for TIFF and TGA pictures, a font with
# Arial's metrics for the captions, and the icon theme caption icons are
# named in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, fonts-liberation2 | fonts-liberation, breeze-icon-theme")
# Native Wayland (without it, XWayland), and the desktop's opener for the
# guide, the web site and e-mail.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
