#!/usr/bin/env bash
# Builds the game for the browser into build/web/site/ (index.html, .js,
# .wasm, .data); with --serve, serves that folder on http://127.0.0.1:PORT/;
# with --libs-only, stops once the libraries are built.
#
# Everything comes from Debian: emscripten, node and chromium are installed
# when missing, and SDL2, SDL2_image, SDL2_ttf and FreeType are built from
# Debian's own source packages (emscripten's bundled ports download from
# the internet). Those are built once into $ORVANE_WEB_CACHE/prefix; the
# sources, apt's lists for them and emscripten's cache live beside it.
#
#   ORVANE_WEB_CACHE  where the libraries are kept (default: build/web)
#   PORT              the port --serve listens on (default: 8000)
#   JOBS              parallel build jobs (default: 4)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

serve=0
libs_only=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    --libs-only) libs_only=1 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $arg (try --help)" >&2; exit 2 ;;
  esac
done

cache=${ORVANE_WEB_CACHE:-$root/build/web}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
jobs=${JOBS:-4}
site=$root/build/web/site

# --- tools ------------------------------------------------------------------
missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v node >/dev/null || missing+=(nodejs)
command -v chromium >/dev/null || missing+=(chromium)
command -v python3 >/dev/null || missing+=(python3)
command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web.sh: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
# Debian's emscripten looks for its node modules here.
export NODE_PATH=/usr/share/nodejs

# --- the libraries, from Debian's sources -----------------------------------
# apt gets a source list, lists and cache of its own: a deb-src copy of the
# machine's deb entries. The machine's apt files are only read.
fetch_sources() {
  local apt=$cache/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$cache/src"
  : >"$apt/sources.list"
  [ -f /etc/apt/sources.list ] &&
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
  rm -f "$apt/sources.list.d/"*
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt" -o "Dir::Cache::Archives=$apt/archives"
    -o "APT::Sandbox::User=root" -q)
  apt-get "${opts[@]}" update
  (cd "$cache/src" && apt-get "${opts[@]}" source libsdl2 libsdl2-image libsdl2-ttf freetype)
}

source_dir() {  # the unpacked folder of a source package, e.g. libsdl2-2.26.5+dfsg
  find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" 2>/dev/null | sort | tail -n1
}

build_library() {  # name, cmake options...
  local name=$1
  shift
  local src
  src=$(source_dir "$name")
  [ -n "$src" ] || { echo "web.sh: no source of $name in $cache/src" >&2; exit 1; }
  echo "web.sh: building $(basename "$src")"
  emcmake cmake -S "$src" -B "$cache/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log"
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build-$name.log"
  cmake --install "$cache/build/$name" >>"$cache/build-$name.log"
}

if [ ! -f "$prefix/.built" ]; then
  started=$SECONDS
  [ -n "$(source_dir libsdl2)" ] && [ -n "$(source_dir freetype)" ] &&
    [ -n "$(source_dir libsdl2-image)" ] && [ -n "$(source_dir libsdl2-ttf)" ] || fetch_sources
  rm -rf "$cache/build" "$prefix"
  build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  build_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # PNG through SDL_image's own stb_image; SVG through its own nanosvg.
  build_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
  build_library libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  # The game's JSON library is headers only: the machine's copy serves.
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
  touch "$prefix/.built"
  echo "web.sh: libraries built in $((SECONDS - started)) s"
fi
[ "$libs_only" = 1 ] && exit 0

# --- the game ---------------------------------------------------------------
game=$root/build/web/game
mkdir -p "$game"
emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DORVANE_WEB=ON \
  -DORVANE_WEB_PREFIX="$prefix" -DORVANE_BUILD_TESTS=OFF >"$game/configure.log"
cmake --build "$game" -j"$jobs" --target orvane
rm -rf "$site"
mkdir -p "$site"
cp "$game"/orvane.js "$game"/orvane.wasm "$game"/orvane.data "$site/"
cp "$root"/src/platform/web/page/* "$site/"
echo "web.sh: the site is in ${site#"$root"/}:"
(cd "$site" && du -b -- * | sort -k2)

if [ "$serve" = 1 ]; then
  port=${PORT:-8000}
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
