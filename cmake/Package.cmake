# Installing the game, and its Debian package (cpack -G DEB from the build folder; scripts/package.sh
# makes a Release build of the game alone and runs it).
#
#     games/hollowmere                              the binary (HM_INSTALL_BINDIR)
#     share/games/hollowmere/                       the content (HM_INSTALL_CONTENTDIR)
#     share/applications/HM_APP_ID.desktop          the desktop entry
#     share/icons/hicolor/{N}x{N}/apps/, scalable/  the icon, drawn from packaging/hollowmere.svg
#     share/metainfo/HM_APP_ID.metainfo.xml         what software centres show
#     share/man/man6/hollowmere.6.gz                the manual page
#     share/doc/hollowmere/                         copyright, changelog
#
# Nothing else is installed: the tests, benchmarks and tools stay in the build folder.
if(NOT TARGET hollowmere)
  return()
endif()

# The game has no web address of its own yet: these stand in for it until it has one. The
# application's id is the reversed domain name with the game's name, as AppStream asks, and it names
# the installed desktop entry: once published, it stays (launchers and software centres know the game by it).
set(HM_WEB_ADDRESS "https://hollowmere.example" CACHE STRING
    "The game's web address: the home page and the screenshots (WEB_ADDRESS/screens/NAME.png) in its AppStream entry")
set(HM_APP_ID "example.hollowmere.Hollowmere" CACHE STRING
    "The game's AppStream id and desktop entry's name (reversed domain name, then the game's name)")
set(HM_PACKAGE_MAINTAINER "Hollowmere developers <maintainers@hollowmere.example>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")

set(pkg "${CMAKE_CURRENT_SOURCE_DIR}/packaging")
set(out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
set(doc "share/doc/hollowmere")

# The release list grows with the project's version: the newest entry must be this version. The
# manual page carries its date.
file(STRINGS "${pkg}/hollowmere.metainfo.xml.in" newest REGEX "<release version=" LIMIT_COUNT 1)
if(NOT newest MATCHES "version=\"${PROJECT_VERSION}\"")
  message(WARNING "packaging/hollowmere.metainfo.xml.in: the newest release is not ${PROJECT_VERSION}; "
                  "add an entry for it (and one to packaging/changelog)")
endif()
file(STRINGS "${pkg}/changelog" newest_change LIMIT_COUNT 1)
if(NOT newest_change MATCHES "^hollowmere \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog: the newest entry is not ${PROJECT_VERSION}")
endif()
string(REGEX MATCH "date=\"([0-9-]+)\"" _ "${newest}")
set(HM_MANUAL_DATE "${CMAKE_MATCH_1}")
# Its screenshots are docs/screens/ as published at the web address: each must be there.
file(STRINGS "${pkg}/hollowmere.metainfo.xml.in" shots REGEX "/screens/[^<]+</image>")
foreach(shot ${shots})
  string(REGEX MATCH "/screens/([^<]+)</image>" _ "${shot}")
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/docs/screens/${CMAKE_MATCH_1}")
    message(WARNING "packaging/hollowmere.metainfo.xml.in shows docs/screens/${CMAKE_MATCH_1}, which is not there")
  endif()
endforeach()
# The manual names the package's paths (an install under another prefix has them under that one).
set(HM_PACKAGE_PREFIX /usr)
set(HM_MANUAL_CONTENT "${HM_PACKAGE_PREFIX}/${HM_INSTALL_CONTENTDIR}/")
configure_file("${pkg}/hollowmere.metainfo.xml.in" "${out}/${HM_APP_ID}.metainfo.xml" @ONLY)
configure_file("${pkg}/hollowmere.6.in" "${out}/hollowmere.6" @ONLY)

# The manual page and the changelog go compressed, without gzip's time stamp, so two builds of a
# version give the same package.
find_program(HM_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${out}/gz/hollowmere.6.gz" "${out}/gz/changelog.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/gz"
  COMMAND ${CMAKE_COMMAND} -E copy "${out}/hollowmere.6" "${pkg}/changelog" "${out}/gz"
  COMMAND ${HM_GZIP} -9nf "${out}/gz/hollowmere.6" "${out}/gz/changelog"
  DEPENDS "${out}/hollowmere.6" "${pkg}/changelog"
  VERBATIM)
set(packed "${out}/gz/hollowmere.6.gz" "${out}/gz/changelog.gz")

# The icon at the sizes desktops ask for, drawn by rsvg-convert (Debian's librsvg2-bin) where it is
# installed; without it only the scalable one is installed.
set(HM_ICON_SIZES 16 24 32 48 64 128 256 512)
find_program(HM_RSVG_CONVERT rsvg-convert)
set(icons)
if(HM_RSVG_CONVERT)
  foreach(size ${HM_ICON_SIZES})
    set(png "${out}/icons/${size}x${size}/hollowmere.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out}/icons/${size}x${size}"
      COMMAND ${HM_RSVG_CONVERT} --width ${size} --height ${size} --output "${png}" "${pkg}/hollowmere.svg"
      DEPENDS "${pkg}/hollowmere.svg"
      VERBATIM)
    list(APPEND icons "${png}")
    install(FILES "${png}" DESTINATION "share/icons/hicolor/${size}x${size}/apps")
  endforeach()
else()
  message(STATUS "rsvg-convert not found (Debian's librsvg2-bin): installing the scalable icon only")
endif()
add_custom_target(hollowmere-package-files ALL DEPENDS ${packed} ${icons})

install(TARGETS hollowmere RUNTIME DESTINATION "${HM_INSTALL_BINDIR}")
install(DIRECTORY content/ DESTINATION "${HM_INSTALL_CONTENTDIR}")
install(FILES "${pkg}/hollowmere.desktop" DESTINATION share/applications RENAME "${HM_APP_ID}.desktop")
install(FILES "${pkg}/hollowmere.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${out}/${HM_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${out}/gz/hollowmere.6.gz" DESTINATION share/man/man6)
install(FILES "${pkg}/copyright" "${out}/gz/changelog.gz" DESTINATION "${doc}")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hollowmere)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${HM_PACKAGE_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a snowed-in cabin")
file(READ "${pkg}/description.txt" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HM_WEB_ADDRESS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries from dpkg-shlibdeps, and the fonts the text is drawn in (DejaVu; WenQuanYi Micro Hei
# for Korean), which fontconfig finds at run time and no linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
