# The Debian package quorvane_<version>-<release>_<arch>.deb, made by scripts/package with CPack
# from a tree configured with -DQV_DEBIAN=ON -DCMAKE_INSTALL_PREFIX=/usr. The program goes to
# /usr/bin, gusmod to /usr/lib/quorvane (where the program looks for its own players), the man
# page compressed to /usr/share/man/man1, the README, copyright and changelog.Debian.gz to
# /usr/share/doc/quorvane. Depends comes from the binary's libraries (dpkg-shlibdeps).
set(QV_MAINTAINER "Quorvane developers <quorvane@example.org>" CACHE STRING "The package's Maintainer field")

set(QV_DOC_DIR share/doc/quorvane)
qv_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_target(debian-docs ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${QV_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "${QV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xmp | openmpt123")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode front end for command-line music players")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane is a full-screen, text-mode front end for command-line music
players such as xmp, openmpt123, mpg123 or mpv. It browses drives,
directories and files filtered by a player's file mask, plays a file with
one key, queues files in a JukeBox that plays them in order, keeps several
named Player Sets, and renames, deletes and moves files. It runs in any
terminal of 80 x 25 or more, with keyboard and mouse.")
include(CPack)
