# The page's PNG icons, drawn from icon.svg with rsvg-convert:
#   cmake -DRSVG=... -DICON=icon.svg -DOUT=dir -P icons.cmake
# icon-192/512 as drawn; apple-touch-icon on a square ground (the system rounds it);
# the maskable icon square with the art inside the middle 80 %.
file(READ "${ICON}" art)
string(REPLACE " rx=\"20\"" "" square "${art}")
string(REGEX REPLACE "(<svg[^>]*>)" "\\1<g transform=\"translate(10 10) scale(0.8)\">" maskable "${square}")
string(REPLACE "</svg>" "</g></svg>" maskable "${maskable}")
# The ground fills the maskable icon to its edges.
string(REPLACE "<g transform=\"translate(10 10) scale(0.8)\">"
  "<rect width=\"100\" height=\"100\" fill=\"#101840\"/><g transform=\"translate(10 10) scale(0.8)\">"
  maskable "${maskable}")
file(WRITE "${OUT}/icon-square.svg" "${square}")
file(WRITE "${OUT}/icon-maskable.svg" "${maskable}")
foreach(job "icon-192.png;192;${ICON}" "icon-512.png;512;${ICON}"
            "apple-touch-icon.png;180;${OUT}/icon-square.svg"
            "icon-maskable-512.png;512;${OUT}/icon-maskable.svg")
  list(GET job 0 name)
  list(GET job 1 size)
  list(GET job 2 source)
  execute_process(COMMAND "${RSVG}" -w ${size} -h ${size} -o "${OUT}/${name}.tmp" "${source}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw ${name}")
  endif()
  file(RENAME "${OUT}/${name}.tmp" "${OUT}/${name}")
endforeach()
file(REMOVE "${OUT}/icon-square.svg" "${OUT}/icon-maskable.svg")
