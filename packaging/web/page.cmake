# The page around the program, shared by the site and the single page: its
# styles inline (the page's own and the class library's), and its
# Content-Security-Policy.

# sha256-<base64 of the text's SHA-256>, as the policy wants it.
function(zorbix_csp_hash text out)
    string(SHA256 hex "${text}")
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(base64 "")
    # 32 bytes: ten groups of three, then two bytes and one pad.
    foreach(at RANGE 0 63 6)
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" digits)
        if(digits EQUAL 4)
            string(APPEND group "00")
        endif()
        math(EXPR value "0x${group}")
        foreach(shift 18 12 6 0)
            math(EXPR index "(${value} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${index} 1 char)
            string(APPEND base64 "${char}")
        endforeach()
        if(digits EQUAL 4)
            string(SUBSTRING "${base64}" 0 43 base64)
            string(APPEND base64 "=")
        endif()
    endforeach()
    set(${out} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()

# ZORBIX_STYLE: the page's styles, then the class library's.
function(zorbix_page_style page_css forms_css)
    file(READ ${page_css} page)
    file(READ ${forms_css} forms)
    set(ZORBIX_STYLE "${page}${forms}" PARENT_SCOPE)
endfunction()

# ZORBIX_CSP: nothing but the given sources of the page's script and its
# WebAssembly, its inline styles by their hash, and what else it loads
# ("img-src ...; ..."); no base, forms or plugins.
function(zorbix_page_policy script_sources style_hash loads)
    set(ZORBIX_CSP "default-src 'none'; script-src ${script_sources} 'wasm-unsafe-eval'; style-src ${style_hash}; \
${loads}; base-uri 'none'; form-action 'none'; object-src 'none'" PARENT_SCOPE)
endfunction()
