# The desktop backend over SDL2, and the game binary. Only this part of the build includes SDL.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

file(GLOB HM_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
if(HM_SDL_SOURCES)
  add_library(hm_sdl STATIC ${HM_SDL_SOURCES})
  target_link_libraries(hm_sdl PUBLIC hm_platform PkgConfig::SDL2 PkgConfig::SDL2_TTF
                        PkgConfig::RSVG PkgConfig::FONTCONFIG)
endif()

# The game binary; its command line and content look-up are hm_app (cmake/Install.cmake).
file(GLOB HM_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER HM_APP_SOURCES EXCLUDE REGEX "/command_line\\.cpp$")
if(HM_APP_SOURCES AND TARGET hm_sdl)
  add_executable(hollowmere ${HM_APP_SOURCES})
  target_link_libraries(hollowmere PRIVATE hm_app hm_game hm_sdl)
endif()

# The SVG rasteriser's benchmark, against SDL_image's SVG loader (linked here only). It lives in
# bench/sdl/, out of reach of the top-level bench/*.cpp glob, because it needs hm_sdl.
if(HM_BUILD_BENCH AND TARGET hm_sdl)
  find_package(benchmark QUIET)
  pkg_check_modules(SDL2_IMAGE QUIET IMPORTED_TARGET SDL2_image)
  if(benchmark_FOUND AND SDL2_IMAGE_FOUND)
    add_executable(svg_raster_bench bench/sdl/svg_raster_bench.cpp)
    target_link_libraries(svg_raster_bench PRIVATE hm_sdl PkgConfig::SDL2_IMAGE
                          benchmark::benchmark benchmark::benchmark_main)
  endif()
endif()

# The input-script replay tool: runs a script on the headless game. It links the SDL part only for
# its screenshots, which the scene renderer draws off-screen.
if(TARGET hm_sdl)
  add_executable(hollowmere-replay tools/hollowmere_replay.cpp)
  target_link_libraries(hollowmere-replay PRIVATE hm_check hm_sdl)
  target_compile_definitions(hollowmere-replay PRIVATE HM_CONTENT_DIR="${HM_CONTENT_DIR}")
endif()

# The screenshot tool: the headless game drawn by the scene renderer through SDL's software
# renderer, no window or display needed.
if(TARGET hm_sdl)
  add_executable(hollowmere-shot tools/hollowmere_shot.cpp)
  target_link_libraries(hollowmere-shot PRIVATE hm_check hm_sdl)
  target_compile_definitions(hollowmere-shot PRIVATE HM_CONTENT_DIR="${HM_CONTENT_DIR}")
endif()

# The scene renderer's benchmark: draw-list building and a frame's submission with every raster
# cached, on the software renderer.
if(HM_BUILD_BENCH AND TARGET hm_sdl)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(renderer_bench bench/sdl/renderer_bench.cpp)
    target_link_libraries(renderer_bench PRIVATE hm_game hm_sdl benchmark::benchmark benchmark::benchmark_main)
  endif()
endif()

# The launch, frame and memory benchmark: the real backend on the real content, against a bare SDL
# window. It runs each measurement in a fresh process of its own, so it is a tool, not a
# Google Benchmark case.
if(TARGET hm_sdl)
  add_executable(hollowmere-bench tools/hollowmere_bench.cpp)
  target_link_libraries(hollowmere-bench PRIVATE hm_game hm_sdl ${CMAKE_DL_LIBS})
  target_compile_definitions(hollowmere-bench PRIVATE HM_CONTENT_DIR="${HM_CONTENT_DIR}")
endif()
