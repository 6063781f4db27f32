# The page's files beside the built program, stamped with the build: a hash of the
# program, its data, the page's own files and its icons. The stamp names the offline
# cache (sw.js) and versions every file the page loads.
#   cmake -DWEB=web-dir -DAPP=app-dir -P stamp.cmake
set(page index.html vortana.css vortana-page.js icon.svg manifest.webmanifest sw.js)
set(built vortana.js vortana.wasm vortana.data icon-192.png icon-512.png icon-maskable-512.png
          apple-touch-icon.png)
set(hashes "")
foreach(file ${page})
  file(SHA256 "${WEB}/${file}" h)
  string(APPEND hashes "${file} ${h}\n")
endforeach()
foreach(file ${built})
  file(SHA256 "${APP}/${file}" h)
  string(APPEND hashes "${file} ${h}\n")
endforeach()
string(SHA256 stamp "${hashes}")
string(SUBSTRING "${stamp}" 0 16 VORTANA_BUILD)
foreach(file ${page})
  # Written only when changed: an unchanged page keeps its time.
  configure_file("${WEB}/${file}" "${APP}/${file}" @ONLY)
endforeach()
