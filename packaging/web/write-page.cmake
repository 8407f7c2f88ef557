# Writes a page that carries the program: the page's styles, the window's
# markup and style sheet (made from the window's design, so that the page
# draws the window before the program runs), the program's script, and the
# page's policy, which allows those styles by their hash.
#   cmake -DKIND=site|single -DTEMPLATE=... -DOUTPUT=... -DPAGE_CSS=... -DFORMS_CSS=...
#         -DNODE=... -DWINDOW_MARKUP=...js [-DCOMPILE_WHILE_LOADING=...js] [-DSCRIPT=... -DICON=...]
#         [-DZORBIX_...=...] -P write-page.cmake
# The site's page names its script, icon and manifest, and begins the
# WebAssembly's compile in its head; the single page
# holds the script, with the WebAssembly inside it, and the icon, so that it
# runs from file://; its policy allows that script by its hash, and the
# fetch of the WebAssembly from the data: URL inside the script.
include(${CMAKE_CURRENT_LIST_DIR}/page.cmake)
foreach(part html css title)
    execute_process(COMMAND ${NODE} ${WINDOW_MARKUP} ${part} OUTPUT_VARIABLE window_${part} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(ZORBIX_WINDOW "${window_html}")
string(STRIP "${window_title}" ZORBIX_TITLE)
zorbix_page_style(${PAGE_CSS} ${FORMS_CSS})
string(APPEND ZORBIX_STYLE "${window_css}")
zorbix_csp_hash("${ZORBIX_STYLE}" style_hash)
if(KIND STREQUAL "single")
    file(READ ${SCRIPT} script)
    set(script "\n${script}\n")
    execute_process(COMMAND base64 -w0 ${ICON} OUTPUT_VARIABLE icon_base64 COMMAND_ERROR_IS_FATAL ANY)
    set(ZORBIX_ICON_HREF "data:image/png;base64,${icon_base64}")
    set(ZORBIX_HEAD_EXTRA "")
    set(ZORBIX_SCRIPT "<script>${script}</script>")
    zorbix_csp_hash("${script}" script_hash)
    zorbix_page_policy(${script_hash} ${style_hash} "img-src data:; connect-src data:")
else()
    set(ZORBIX_ICON_HREF icon-192.png)
    # The WebAssembly is fetched as soon as the page's head is read, and
    # compiled while the script loads; the service worker, which fetches
    # everything once more, only after the page has loaded.
    file(READ ${COMPILE_WHILE_LOADING} compile)
    # Its comments are for its readers, not for every visit's bytes.
    string(REGEX REPLACE "(^|\n) *//[^\n]*" "" compile "${compile}")
    zorbix_csp_hash("${compile}" compile_hash)
    set(ZORBIX_HEAD_EXTRA "<link rel=\"preload\" href=\"pZorbix.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>
<script>${compile}</script>
<link rel=\"manifest\" href=\"manifest.webmanifest\">
<link rel=\"apple-touch-icon\" href=\"apple-touch-icon.png\">
<meta name=\"theme-color\" content=\"#3a6ea5\">")
    set(ZORBIX_SCRIPT "<script src=\"pZorbix.js\"></script>")
    zorbix_page_policy("'self' ${compile_hash}" ${style_hash}
        "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
