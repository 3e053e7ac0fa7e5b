# The browser build (emcmake, see tools/web.sh). SDL2, SDL2_image, SDL2_ttf
# and FreeType come built for WebAssembly from ORVANE_WEB_PREFIX; OpenAL is
# emscripten's own, over the browser's Web Audio; fetches are the browser's,
# so libcurl has no place here. The targets keep the names the desktop's
# find_package and pkg-config give them, so the layers link the same way.

set(ORVANE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web/prefix" CACHE PATH
  "Where tools/web.sh installed the libraries built for the browser")
if(NOT EXISTS "${ORVANE_WEB_PREFIX}/.built")
  message(FATAL_ERROR "no browser libraries in ${ORVANE_WEB_PREFIX}: build with tools/web.sh")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE
  "${ORVANE_WEB_PREFIX}/include/SDL2" "${ORVANE_WEB_PREFIX}/include")
# Dependents after what they depend on: the linker reads each once.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${ORVANE_WEB_PREFIX}/lib/libSDL2_ttf.a"
  "${ORVANE_WEB_PREFIX}/lib/libSDL2_image.a"
  "${ORVANE_WEB_PREFIX}/lib/libfreetype.a"
  "${ORVANE_WEB_PREFIX}/lib/libSDL2.a")

add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${ORVANE_WEB_PREFIX}/include")

add_library(Threads::Threads INTERFACE IMPORTED)

# What emscripten's C++ library and OpenAL lack: C++20's <coroutine> name
# and OpenAL Soft's extension header.
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web/include")

# The game reads its assets from the package the page preloads.
set(ORVANE_ASSET_DIR "/assets")

# A bad data file is reported through an exception: the browser build
# catches them like the desktop's.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
