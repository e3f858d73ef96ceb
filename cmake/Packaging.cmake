# SPDX-License-Identifier: GPL-3.0-or-later
# The executables and the Debian package (cpack -G DEB).
foreach(exe zenquil zenquil-cli)
  if(TARGET ${exe})
    install(TARGETS ${exe} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(CPACK_PACKAGE_NAME zenquil)
set(CPACK_PACKAGE_VENDOR "Zenquil developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Series of structural cross-sections and their section terms")
# The maintainer named in the package and its documents; whoever builds a
# package to hand out sets their own (-DZENQUIL_PACKAGE_CONTACT=...).
set(ZENQUIL_PACKAGE_CONTACT "Zenquil developers <zenquil@example.org>" CACHE STRING
    "Maintainer of the Debian package: name <mail address>")
set(CPACK_PACKAGE_CONTACT "${ZENQUIL_PACKAGE_CONTACT}")
# The extended description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zenquil keeps series of cross-sections for structural engineers (I, U, T
and L sections, boxes, tubes, ellipses, double profiles) and computes their
area, shear areas, moments of inertia, torsion constant, section moduli and
weight per metre from the dimensions typed for each section.
.
Each series opens as a table in its own window; a paginated report prints
or writes PDF. Series are kept in Zenquil's own file and exchanged as text,
profile and profile-table files. zenquil-cli offers the same calculations
and conversions to scripts. The program speaks Spanish.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report font, and Qt's own Spanish texts for the file and print dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# lintian reports no error or warning on the package. What it still notes at
# the info level is known: the help, the read-me and the examples live in
# share/zenquil/ because the program opens them from there; "serie" is
# Spanish, not a misspelling; the hardening flags (bind-now, fortify) and the
# .comment section are the build's compiler settings, which dpkg-buildflags
# would add in a distribution's own build.

# The documents every Debian package carries: the copyright in the
# machine-readable format and the changelog, compressed.
set(zenquil_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zenquil)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${zenquil_doc_dir})
include(${CMAKE_SOURCE_DIR}/cmake/CompressedFiles.cmake)
zenquil_install_gzipped(${CMAKE_BINARY_DIR}/packaging/changelog changelog ${zenquil_doc_dir})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
