include_guard(GLOBAL)
# Signing the Windows program and its installer with the certificate IT
# gives the build (Authenticode, SHA-256). The certificate's password is
# read at build time from the environment variable ZORBIX_SIGNING_PASSWORD
# and handed to osslsigncode through a pipe: never on a command line, in a
# log or in this cache.
set(ZORBIX_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "PKCS#12 file to sign pZorbix.exe and the installer with; its password in ZORBIX_SIGNING_PASSWORD")
set(ZORBIX_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamping service for the signatures (optional)")

if(ZORBIX_SIGNING_CERTIFICATE)
    find_program(OSSLSIGNCODE osslsigncode REQUIRED)
    message(STATUS "Signing pZorbix.exe and the installer with ${ZORBIX_SIGNING_CERTIFICATE}")
else()
    message(STATUS "Not signing pZorbix.exe and the installer: ZORBIX_SIGNING_CERTIFICATE names no certificate")
endif()

# The command that signs FILE in place, or none without a certificate.
function(zorbix_signing_command out file)
    if(ZORBIX_SIGNING_CERTIFICATE)
        set(${out} COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/sign.sh ${OSSLSIGNCODE}
            ${ZORBIX_SIGNING_CERTIFICATE} ${ZORBIX_PRODUCT_NAME} ${file} ${ZORBIX_TIMESTAMP_URL} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()
