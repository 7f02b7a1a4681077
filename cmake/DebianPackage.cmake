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

include(CPack)
