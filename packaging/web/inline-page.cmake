# Writes the page that holds the whole program: the script, with the
# WebAssembly inside it, in the page itself, so that it runs from file://.
#   cmake -DTEMPLATE=... -DSCRIPT=... -DICON=... -DOUTPUT=... [-D...] -P inline-page.cmake
file(READ ${SCRIPT} script)
execute_process(COMMAND base64 -w0 ${ICON} OUTPUT_VARIABLE icon_base64)
set(ZORBIX_ICON_HREF "data:image/png;base64,${icon_base64}")
set(ZORBIX_HEAD_EXTRA "")
set(ZORBIX_SCRIPT "<script>\n${script}\n</script>")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
