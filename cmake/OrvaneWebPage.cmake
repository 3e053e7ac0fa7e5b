# orvane_web_page(<target>)
# Links the browser build of the executable: <target>.js, .wasm and .data,
# the assets preloaded into /assets, for the page in src/platform/web/page.
function(orvane_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sFETCH=1
    # The saves' folder is IndexedDB's, which the page mounts.
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS
    # fflush lets the page read a report that is still being written.
    -sEXPORTED_FUNCTIONS=_main,_fflush
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  # A changed asset packs the data file again.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
endfunction()
