# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in the build folder makes
# varneth-analyzer_<version>_<arch>.deb from what `cmake --install` lays out.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varneth-analyzer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analyze the draw history of the Varneth 5-of-39 lottery")
set(CPACK_PACKAGE_CONTACT "Varneth Lottery Analyzer maintainers <maintainers@varneth.invalid>"
    CACHE STRING "The Maintainer of the Debian package")

# Installed under /usr; the menu entry's Exec names the binary by its full
# path, configured at install time from CMAKE_INSTALL_PREFIX. With DESTDIR the
# prefix stays /usr while the files land in CPack's staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
# Debian also strips the sections no program needs (lintian's
# binary-has-unneeded-section): the strip CMake found does that in staging.
set(CPACK_VARNETH_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackagedBinaries.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The Varneth Lottery Analyzer carries the game's whole draw history, lets you\n\
enter each new draw and correct any of the last 200, and shows nine analyses\n\
(frequency, regression, conjunction, overdue, frequency chart, patterns,\n\
skipping habits, trend, random picks), each in a window of its own.\n\
varneth-report prints the same figures on the command line.")
# Depends from the libraries the binaries link (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian asks of every package in /usr/share/doc/<package>/, installed by
# `cmake --install` as well: the machine-readable copyright file and the
# changelog, in Debian's format, made from CHANGELOG.md and gzipped as Debian
# keeps it (-n: the same text gives the same bytes).
include(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
set(VARNETH_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(VARNETH_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
varneth_debian_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md ${VARNETH_CHANGELOG} ${CPACK_PACKAGE_NAME}
                         "${CPACK_PACKAGE_CONTACT}" ${PROJECT_VERSION} ${VARNETH_RELEASE_DATE})
add_custom_command(
  OUTPUT ${VARNETH_CHANGELOG}.gz
  COMMAND gzip -9 -n -k -f ${VARNETH_CHANGELOG}
  DEPENDS ${VARNETH_CHANGELOG}
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(varneth_debian_changelog ALL DEPENDS ${VARNETH_CHANGELOG}.gz)
install(FILES ${VARNETH_CHANGELOG}.gz ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${VARNETH_PACKAGE_DOC_DIR})

include(CPack)
