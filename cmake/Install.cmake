# Where an installation puts things (GNUInstallDirs), and jx_install_program() for the programs.
# The shipped files, menu entries, icons, the template type and the Debian package: packaging/.
include(GNUInstallDirs)

# The suite's shipped files (the sample application, ...).
set(JX_DATA_DIR "${CMAKE_INSTALL_DATADIR}/jexline")
# The same seen from an installed program's folder, which is how the programs find it wherever the
# installation went (platform/fs/Folders.h).
file(RELATIVE_PATH JX_DATA_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/jexline")

# jx_install_program(<target>): installs a program into bin/ and lists it for the install test.
function(jx_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY JX_INSTALLED_PROGRAMS ${target})
endfunction()
