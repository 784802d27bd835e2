# The Debian package: `cpack -G DEB` in the build folder (or scripts/package) makes
# tarvex_VERSION_ARCH.deb from what `cmake --install` puts in place.
include(GNUInstallDirs)

# The copyright file where Debian's policy wants it: the program's notice and the GPL's place.
set(copyright_file ${PROJECT_BINARY_DIR}/copyright)
file(WRITE ${copyright_file}
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Tarvex\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 The Tarvex developers\n"
  "License: GPL-3+\n"
  " This program is free software: you can redistribute it and/or modify it under the terms\n"
  " of the GNU General Public License as published by the Free Software Foundation, either\n"
  " version 3 of the License, or (at your option) any later version.\n"
  " .\n"
  " This program is distributed in the hope that it will be useful, but WITHOUT ANY\n"
  " WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A\n"
  " PARTICULAR PURPOSE. See the GNU General Public License for more details.\n"
  " .\n"
  " On Debian systems, the complete text of the GNU General Public License version 3 can be\n"
  " found in /usr/share/common-licenses/GPL-3.\n")
install(FILES ${copyright_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvex)

# The package's changelog, which Debian's tools read for the version: one entry per release.
set(changelog_file ${PROJECT_BINARY_DIR}/changelog)
file(WRITE ${changelog_file}
  "tarvex (${PROJECT_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * The Debian package, AppStream metainfo, man pages, bash completion of\n"
  "    tarvex-cli and --version on both programs.\n"
  "\n"
  " -- The Tarvex developers <developers@tarvex.org>  Tue, 15 Dec 2026 12:00:00 +0000\n")
add_custom_command(
  OUTPUT ${changelog_file}.gz
  COMMAND gzip -9nkf ${changelog_file}
  DEPENDS ${changelog_file}
  COMMENT "Compressing the package's changelog")
add_custom_target(tarvex-changelog ALL DEPENDS ${changelog_file}.gz)
install(FILES ${changelog_file}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvex)

set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VENDOR "The Tarvex developers")
set(CPACK_PACKAGE_CONTACT "The Tarvex developers <developers@tarvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "date converter for the Shamsi, Miladi and Qamari calendars")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarvex converts dates between the Shamsi (Solar Hijri), Miladi (Gregorian)\n"
  "and Qamari (lunar Hijri) calendars for Persian-speaking users. Around the\n"
  "conversion it offers leap-year lists, every date of a year, day numbers,\n"
  "ISO weeks, a world clock, elapsed time and the zodiac months.\n"
  "\n"
  "The package holds the Qt window program tarvex and the command-line\n"
  "companion tarvex-cli, which gives the same answers in a terminal.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarvex.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Persian texts need a font that has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-ui-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

include(CPack)
