# The browser build (emscripten's toolchain). Included before the packages are found;
# vortana_web_targets() is called once every target exists.

# The static libraries built by scripts/web.sh from Debian's source packages.
if(DEFINED ENV{VORTANA_WEB_DEPS})
  set(_vortana_web_default "$ENV{VORTANA_WEB_DEPS}/prefix")
else()
  set(_vortana_web_default "$ENV{HOME}/.cache/vortana-web/prefix")
endif()
set(VORTANA_WEB_PREFIX "${_vortana_web_default}" CACHE PATH "Prefix of the WebAssembly libraries")
if(NOT EXISTS "${VORTANA_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "No WebAssembly libraries in ${VORTANA_WEB_PREFIX}: run `bash scripts/web.sh deps`")
endif()
list(APPEND CMAKE_PREFIX_PATH "${VORTANA_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${VORTANA_WEB_PREFIX}")
# Only the prefix's pkg-config files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${VORTANA_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# libc++ 13 ships only <experimental/coroutine>; web/compat has the C++20 header.
include_directories(SYSTEM "${CMAKE_CURRENT_LIST_DIR}/compat")
# Exceptions on (a throwing component must not end the page), wasm tail calls for the
# routines' symmetric transfer, and emscripten's SDL 1.2 headers off the path.
add_compile_options(-fexceptions -mtail-call -sUSE_SDL=0)
# SDL2 built outside emscripten's ports calls two runtime helpers the linker must keep.
add_link_options(-fexceptions -mtail-call -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-funcs.json")

function(vortana_web_targets)
  # Programs run under node see the real file system (tests read the source tree).
  set(node_options -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  foreach(program vortana_tests vortana_content_check vortana_content_report)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE ${node_options})
    endif()
  endforeach()

  # The page: the game with its assets and fonts preloaded, saves in IndexedDB.
  set(web "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(vortana PRIVATE
    -sENVIRONMENT=web -lidbfs.js "--pre-js=${web}/pre.js"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    "--preload-file=${VORTANA_ASSETS_DIR}@/assets"
    "--preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET vortana APPEND PROPERTY LINK_DEPENDS "${web}/pre.js")
  # The page's own files beside the program.
  foreach(file index.html vortana.css vortana-page.js icon.svg manifest.webmanifest)
    configure_file("${web}/${file}" "${CMAKE_BINARY_DIR}/app/${file}" COPYONLY)
  endforeach()
endfunction()
