# The Debian packages: `cpack -G DEB` in the build folder (or scripts/package) makes
# tarvex-cli_VERSION_ARCH.deb, the command-line program alone, and tarvex_VERSION_ARCH.deb, the
# window program, which depends on it. Each install() names the package its files go to: the
# component cli or window.
include(GNUInstallDirs)

set(tarvex_packages cli)
if(TARVEX_GUI)
  list(APPEND tarvex_packages window)
endif()
set(tarvex_cli_package tarvex-cli)
set(tarvex_window_package tarvex)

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

# The changelog, which Debian's tools read for the version: one entry per release, for both
# packages (they are made from one source, tarvex).
set(changelog_file ${PROJECT_BINARY_DIR}/changelog)
file(WRITE ${changelog_file}
  "tarvex (${PROJECT_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * The Debian packages: tarvex-cli, the command-line program alone, with no\n"
  "    Qt or X library, and tarvex, the window program, which depends on it.\n"
  "    Both programs are built with Debian's hardening flags.\n"
  "  * AppStream metainfo, man pages, bash completion of tarvex-cli, --version\n"
  "    on both programs and --help on the window program.\n"
  "  * Qt's own buttons and menus in Persian in Persian windows.\n"
  "\n"
  " -- The Tarvex developers <developers@tarvex.org>  Tue, 15 Dec 2026 12:00:00 +0000\n")
add_custom_command(
  OUTPUT ${changelog_file}.gz
  COMMAND gzip -9nkf ${changelog_file}
  DEPENDS ${changelog_file}
  COMMENT "Compressing the package's changelog")
add_custom_target(tarvex-changelog ALL DEPENDS ${changelog_file}.gz)

# Each package has the two in its own documentation folder.
foreach(package IN LISTS tarvex_packages)
  install(FILES ${copyright_file} ${changelog_file}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${tarvex_${package}_package}
          COMPONENT ${package})
endforeach()

set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VENDOR "The Tarvex developers")
set(CPACK_PACKAGE_CONTACT "The Tarvex developers <developers@tarvex.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarvex.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The programs are stripped once in place (CPack's own strip leaves the .comment section).
set(CPACK_TARVEX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_programs.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${tarvex_packages})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE tarvex)
# The libraries the programs link, found by dpkg-shlibdeps: tarvex-cli needs the C++ runtime only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each description: its summary line, then the paragraphs.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME ${tarvex_cli_package})
string(CONCAT CPACK_DEBIAN_CLI_DESCRIPTION
  "convert dates between the Shamsi, Miladi and Qamari calendars in a terminal\n"
  "tarvex-cli converts dates between the Shamsi (Solar Hijri), Miladi (Gregorian)\n"
  "and Qamari (lunar Hijri) calendars for Persian-speaking users, in a terminal\n"
  "and in scripts. It also prints leap-year lists, every date of a year, day\n"
  "numbers, ISO weeks, a world clock, elapsed time, the zodiac months and a\n"
  "Shamsi month with Iran's holidays.\n"
  "\n"
  "It gives the same answers as the window program of the package tarvex, and\n"
  "needs no display and no Qt.")
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS "bash-completion")

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME ${tarvex_window_package})
string(CONCAT CPACK_DEBIAN_WINDOW_DESCRIPTION
  "date converter for the Shamsi, Miladi and Qamari calendars\n"
  "Tarvex converts dates between the Shamsi (Solar Hijri), Miladi (Gregorian)\n"
  "and Qamari (lunar Hijri) calendars for Persian-speaking users. Around the\n"
  "conversion it offers leap-year lists, every date of a year, day numbers,\n"
  "ISO weeks, a world clock, elapsed time, the zodiac months and a month\n"
  "calendar with Iran's holidays.\n"
  "\n"
  "This package holds the Qt window program tarvex; the command-line companion\n"
  "is in the package tarvex-cli.")
# The window program starts tarvex-cli nowhere, but the two are one program to the user: the
# man page and the metainfo name both. Qt's own Persian texts come from Debian's Qt translations.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
  "${tarvex_cli_package} (= ${PROJECT_VERSION}), qt6-translations-l10n")
# The Persian texts need a font that has them.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "fonts-noto-ui-core")

include(CPack)
