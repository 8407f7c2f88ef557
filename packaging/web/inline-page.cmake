# Writes the page that holds the whole program: the script, with the
# WebAssembly inside it, in the page itself, so that it runs from file://;
# its policy allows that script and the page's styles by their hashes, and
# the fetch of the WebAssembly from the data: URL inside the script.
#   cmake -DTEMPLATE=... -DSCRIPT=... -DICON=... -DPAGE_CSS=... -DFORMS_CSS=... -DOUTPUT=... [-D...] -P inline-page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/page.cmake)
file(READ ${SCRIPT} script)
set(script "\n${script}\n")
execute_process(COMMAND base64 -w0 ${ICON} OUTPUT_VARIABLE icon_base64)
set(ZORBIX_ICON_HREF "data:image/png;base64,${icon_base64}")
set(ZORBIX_HEAD_EXTRA "")
set(ZORBIX_SCRIPT "<script>${script}</script>")
zorbix_page_style(${PAGE_CSS} ${FORMS_CSS})
zorbix_csp_hash("${ZORBIX_STYLE}" style_hash)
zorbix_csp_hash("${script}" script_hash)
zorbix_page_policy(${script_hash} ${style_hash} "img-src data:; connect-src data:")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
