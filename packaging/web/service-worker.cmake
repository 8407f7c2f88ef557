# Writes the site's service worker. Its cache is named by the version and by
# the content of the files it keeps, so the name changes exactly when they do.
#   cmake -DSITE=... -DTEMPLATE=... -DFILES=a,b,... -DVERSION=... -P service-worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(sums "")
set(quoted "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} sum)
    string(APPEND sums "${sum}  ${file}\n")
    list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 content "${sums}")
string(SUBSTRING ${content} 0 16 content)
set(ZORBIX_SITE_VERSION "${VERSION}-${content}")
list(JOIN quoted ", " ZORBIX_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
