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
# Built for size: a smaller download at no measured frame time of a round or a spin.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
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

  # The page: the game with its assets and fonts preloaded, saves in IndexedDB. The
  # fonts are cut down to the characters the game can draw.
  set(web "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  set(app "${CMAKE_BINARY_DIR}/app")
  set(system_fonts /usr/share/fonts/truetype/dejavu)
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
  find_program(VORTANA_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(VORTANA_RSVG rsvg-convert REQUIRED)
  if(NOT VORTANA_SYSTEM_PYTHON)
    message(FATAL_ERROR "No /usr/bin/python3 (with python3-fonttools) for the page's fonts")
  endif()
  # Always run (the scanned texts are many files); the fonts are rewritten only when changed.
  add_custom_target(vortana_fonts
    COMMAND "${VORTANA_SYSTEM_PYTHON}" "${web}/subset-fonts.py" "${fonts}"
            "${system_fonts}/DejaVuSans.ttf" "${system_fonts}/DejaVuSans-Bold.ttf"
            --scan "${PROJECT_SOURCE_DIR}/game" "${PROJECT_SOURCE_DIR}/engine"
                   "${PROJECT_SOURCE_DIR}/app" "${VORTANA_ASSETS_DIR}"
    BYPRODUCTS "${fonts}/DejaVuSans.ttf" "${fonts}/DejaVuSans-Bold.ttf"
    COMMENT "Cutting the page's fonts to the game's characters" VERBATIM)
  add_dependencies(vortana vortana_fonts)
  if(TARGET vortana_tests)
    add_dependencies(vortana_tests vortana_fonts)
  endif()
  # The link optimises the wasm and the JavaScript for size; emcc's JavaScript optimiser
  # needs Debian's acorn, which the machine's own node may not look for.
  target_link_options(vortana PRIVATE $<$<CONFIG:Release>:-Oz>)
  set_property(TARGET vortana PROPERTY RULE_LAUNCH_LINK
    "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
  # The renderer needs no WebGL extension beyond the few always enabled: enabling
  # every other one costs the start-up a long task.
  target_link_options(vortana PRIVATE
    -sENVIRONMENT=web -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -lidbfs.js "--pre-js=${web}/pre.js"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    "--preload-file=${VORTANA_ASSETS_DIR}@/assets"
    "--preload-file=${fonts}/DejaVuSans.ttf@${system_fonts}/DejaVuSans.ttf"
    "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${system_fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET vortana APPEND PROPERTY LINK_DEPENDS "${web}/pre.js"
    "${fonts}/DejaVuSans.ttf" "${fonts}/DejaVuSans-Bold.ttf")

  # The icons, drawn from the game's icon.
  set(icons "${app}/icon-192.png" "${app}/icon-512.png" "${app}/icon-maskable-512.png"
            "${app}/apple-touch-icon.png")
  add_custom_command(OUTPUT ${icons}
    COMMAND "${CMAKE_COMMAND}" "-DRSVG=${VORTANA_RSVG}" "-DICON=${web}/icon.svg" "-DOUT=${app}"
            -P "${web}/icons.cmake"
    DEPENDS "${web}/icon.svg" "${web}/icons.cmake"
    COMMENT "Drawing the page's icons" VERBATIM)
  # The page's own files beside the program, stamped with the build, at every build.
  add_custom_target(vortana_page ALL
    COMMAND "${CMAKE_COMMAND}" "-DWEB=${web}" "-DAPP=${app}" -P "${web}/stamp.cmake"
    DEPENDS ${icons}
    COMMENT "Stamping the page with the build" VERBATIM)
  add_dependencies(vortana_page vortana)
endfunction()
