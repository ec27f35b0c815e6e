# The Debian package: everything `cmake --install` puts under a prefix, for /usr, with the Debian
# packages it needs. The libraries the programs link are found by dpkg-shlibdeps (dpkg-dev); the
# Qt plugins they load by name are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jexline)
set(CPACK_PACKAGE_VENDOR Tarvenic)
set(CPACK_PACKAGE_CONTACT "Jexline <support@jexline.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Statistical process control suite")
set(CPACK_PACKAGE_DESCRIPTION
    "Control charts, histograms, capability and scatter charts, Pareto and rule summaries and\nstatistics reports over the records of SPC applications, with their setup editors, a task\nscheduler, and import, merge, export and packing utilities.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${JX_MAKER_ADDRESS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Database connections of scripts (the tool library) go through these Qt SQL drivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-odbc")
set(CPACK_STRIP_FILES TRUE)
include(CPack)
