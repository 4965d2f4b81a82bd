# Where an installed game lives, and the game binary's command line (src/app/command_line.cpp).
#
# The layout is a Debian game's: the binary in games/, the content in share/games/hollowmere/. The
# binary finds its content through the path from its own folder to the content's, so an installed
# tree works wherever it is unpacked; a build that is not installed finds the source tree's content.
# A packaged build leaves that out (HM_SOURCE_CONTENT_FALLBACK=OFF), so the binary holds no build path.
set(HM_INSTALL_BINDIR "games" CACHE STRING "Where the game binary is installed, under the prefix")
set(HM_INSTALL_CONTENTDIR "share/games/hollowmere" CACHE STRING "Where the content is installed, under the prefix")
option(HM_SOURCE_CONTENT_FALLBACK "Let the game find the source tree's content when it is not installed" ON)

file(RELATIVE_PATH HM_INSTALLED_CONTENT "/prefix/${HM_INSTALL_BINDIR}" "/prefix/${HM_INSTALL_CONTENTDIR}")

add_library(hm_app STATIC src/app/command_line.cpp)
target_include_directories(hm_app PUBLIC src)
target_compile_definitions(hm_app PRIVATE HM_VERSION="${PROJECT_VERSION}"
                                          HM_INSTALLED_CONTENT="${HM_INSTALLED_CONTENT}")
if(HM_SOURCE_CONTENT_FALLBACK)
  target_compile_definitions(hm_app PRIVATE HM_SOURCE_CONTENT="${HM_CONTENT_DIR}")
endif()
