#!/usr/bin/env bash
# Builds Vortana for the browser (WebAssembly, the distribution's emscripten) and
# serves it on 127.0.0.1.
#
#   bash scripts/web.sh            build, then serve (PORT, default 8080)
#   bash scripts/web.sh deps       only build the dependency prefix
#   bash scripts/web.sh build      build the page and the tests, do not serve
#   bash scripts/web.sh test       build, run the test suite under node and the browser smoke test
#   bash scripts/web.sh lighthouse build, then Lighthouse's scores of the served page (by hand)
#                                  (VORTANA_LIGHTHOUSE_RUNS=N: N runs and their median)
#
# The libraries (SDL2 and its satellites, FreeType, Box2D, nlohmann/json, CLI11,
# GoogleTest) are built once from Debian's source packages into a cache prefix,
# VORTANA_WEB_DEPS (default ~/.cache/vortana-web). The prefix carries a stamp of the
# recipe, the compiler and the source versions; a change of any rebuilds it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
mode="${1:-serve}"
cache="${VORTANA_WEB_DEPS:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/vortana-web}"
prefix="$cache/prefix"
jobs="${VORTANA_JOBS:-$(nproc)}"
recipe=4  # bump when a build option below changes

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 "$@"; }

install_tools() {
    local packages=(emscripten node-acorn dpkg-dev cmake make pkg-config googletest fonts-dejavu-core
                    libutfcpp-dev python3-fonttools librsvg2-bin)
    case "$mode" in test | lighthouse) packages+=(chromium) ;; esac
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    # The machine's node may come with its own npm; Debian's npm conflicts with it.
    command -v npm >/dev/null 2>&1 || missing+=(npm)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}" >&2
        apt_get update -qq >/dev/null
        apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

# Debian's source packages need a deb-src entry.
enable_sources() {
    if ! grep -rqs "^Types:.*deb-src\|^deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
        local suite
        suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
            "$suite" "$suite" | $sudo tee /etc/apt/sources.list.d/vortana-deb-src.sources >/dev/null
        apt_get update -qq >/dev/null
    fi
}

sources=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d nlohmann-json3 cli11)

source_versions() {
    for s in "${sources[@]}"; do
        printf '%s %s\n' "$s" "$(apt-cache showsrc "$s" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
    done
    printf 'googletest %s\n' "$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo none)"
}

# 2.20.1 of the unpacked folder libsdl2-ttf-2.20.1+dfsg.
upstream_version() { basename "$(src_dir "$1")" | sed 's/^.*-\([0-9][0-9.]*\).*$/\1/'; }

# The unpacked source folder of a package (apt-get source names it NAME-VERSION).
src_dir() { find "$cache/src/$1" -mindepth 1 -maxdepth 1 -type d | head -1; }

configure_install() {  # name source-dir cmake-options...
    local name="$1" dir="$2"
    shift 2
    local build="$cache/build/$name"
    rm -rf "$build"
    emcmake cmake -S "$dir" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW \
        -DCMAKE_C_FLAGS="-sUSE_SDL=0" -DCMAKE_CXX_FLAGS="-sUSE_SDL=0 -fexceptions" \
        "$@" >"$cache/log/$name.configure" 2>&1 || { tail -30 "$cache/log/$name.configure"; return 1; }
    cmake --build "$build" -j"$jobs" >"$cache/log/$name.build" 2>&1 || { tail -30 "$cache/log/$name.build"; return 1; }
    cmake --install "$build" >"$cache/log/$name.install" 2>&1 || { tail -30 "$cache/log/$name.install"; return 1; }
}

write_pc() {  # name version requires libs
    cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 (static, WebAssembly)
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir}/SDL2 -I\${includedir}
EOF
}

build_deps() {
    enable_sources
    local stamp
    stamp="recipe $recipe
$(emcc --version | head -1)
$(source_versions)"
    if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$stamp" ]; then
        return 0
    fi
    echo "Building the web dependencies into $prefix (once)..." >&2
    local start=$SECONDS
    rm -rf "$cache/src" "$cache/build" "$prefix"
    mkdir -p "$cache/src" "$cache/build" "$cache/log" "$prefix/lib/pkgconfig"
    for s in "${sources[@]}"; do
        mkdir -p "$cache/src/$s"
        (cd "$cache/src/$s" && apt-get source -qq "$s" >"$cache/log/$s.source" 2>&1) ||
            { tail -20 "$cache/log/$s.source"; return 1; }
    done

    configure_install sdl2 "$(src_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
    configure_install freetype "$(src_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
    configure_install box2d "$(src_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF &
    configure_install json "$(src_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON &
    configure_install cli11 "$(src_dir cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
        -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF &
    configure_install googletest /usr/src/googletest -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON &
    wait -n && wait -n && wait -n && wait -n && wait -n && wait -n || { wait; return 1; }

    configure_install sdl2_ttf "$(src_dir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_SAMPLES=OFF &
    configure_install sdl2_image "$(src_dir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG_SAVE=ON \
        -DSDL2IMAGE_JPG_SAVE=OFF &
    configure_install sdl2_mixer "$(src_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF &
    wait -n && wait -n && wait -n || { wait; return 1; }

    # The static satellite builds install no pkg-config files.
    write_pc SDL2_ttf "$(upstream_version libsdl2-ttf)" "sdl2 freetype2" "-lSDL2_ttf"
    write_pc SDL2_image "$(upstream_version libsdl2-image)" "sdl2" "-lSDL2_image"
    write_pc SDL2_mixer "$(upstream_version libsdl2-mixer)" "sdl2" "-lSDL2_mixer"
    rm -rf "$cache/build" "$cache/src"
    printf '%s' "$stamp" >"$prefix/.stamp"
    echo "Web dependencies built in $((SECONDS - start)) s." >&2
}

build_game() {  # [target]
    export VORTANA_WEB_DEPS="$cache"
    # pkg-config results are cached: a build made against another prefix starts anew.
    if [ -f build/wasm/CMakeCache.txt ] &&
        ! grep -qxF "SDL2_PREFIX:INTERNAL=$prefix" build/wasm/CMakeCache.txt; then
        rm -rf build/wasm
    fi
    cmake --preset wasm -DVORTANA_WERROR=ON -DVORTANA_WEB_PREFIX="$prefix" >/dev/null
    cmake --build --preset wasm -j"$jobs" ${1:+--target "$1"}
}

# An npm package at a pinned version in its own folder of the cache.
npm_pinned() {  # package version folder
    local dir="$cache/$3"
    if [ "$(node -p "try{require('$dir/node_modules/$1/package.json').version}catch(e){''}")" != "$2" ]; then
        npm install --prefix "$dir" --no-audit --no-fund --loglevel=error "$1@$2" >/dev/null
    fi
}

# The browser driver for the smoke test.
install_playwright() {
    npm_pinned playwright-core 1.66.1 npm
    export NODE_PATH="$cache/npm/node_modules"
}

# axe-core, the accessibility check the smoke test runs on the page.
install_axe() {
    npm_pinned axe-core 4.14.1 axe
    export VORTANA_AXE="$cache/axe/node_modules/axe-core/axe.min.js"
}

# Lighthouse (12.8.2: the last release that runs on node 18 and 20).
install_lighthouse() {
    npm_pinned lighthouse 12.8.2 lighthouse
    export VORTANA_LIGHTHOUSE="$cache/lighthouse/node_modules/.bin/lighthouse"
}

install_tools
build_deps
[ "$mode" = deps ] && exit 0
case "$mode" in
    build) build_game ;;
    test)
        build_game
        ctest --preset wasm -j"$jobs"
        install_playwright
        install_axe
        node web/smoke.cjs build/wasm/app ${VORTANA_WEB_SHOTS:+"$VORTANA_WEB_SHOTS"}
        ;;
    lighthouse)
        build_game vortana_page >/dev/null
        install_lighthouse
        node web/lighthouse.cjs build/wasm/app ${VORTANA_LIGHTHOUSE_REPORT:+"$VORTANA_LIGHTHOUSE_REPORT"}
        ;;
    serve)
        build_game vortana_page >/dev/null
        port="${PORT:-8080}"
        echo "Vortana in a browser: http://127.0.0.1:$port/ (Ctrl+C stops)" >&2
        VORTANA_SERVE_QUIET=1 exec node web/serve.mjs build/wasm/app "$port"
        ;;
    *)
        echo "usage: $0 [serve|deps|build|test|lighthouse]" >&2
        exit 2
        ;;
esac
