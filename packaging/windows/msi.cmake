# Builds the Windows installer with wixl, the same bytes for the same
# program and description: the installer's clock and the program file's
# time are SOURCE_DATE_EPOCH when given (a release takes its commit's date),
# and its package code comes from what it holds.
#   cmake -DWIXL=... -DFAKETIME=... -DMSIBUILD=... -DWXS=... -DEXE=... -DSTAGED=... -DOUTPUT=...
#         -DUPGRADE_CODE=... -DSUBJECT=... -DAUTHOR=... -P msi.cmake
string(TIMESTAMP at "%Y-%m-%d %H:%M:%S" UTC)
string(TIMESTAMP touch_at "%Y%m%d%H%M.%S" UTC)
set(clock ${FAKETIME} -f "@${at}")
file(COPY_FILE ${EXE} ${STAGED})
execute_process(COMMAND touch -t ${touch_at} ${STAGED} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${clock} ${WIXL} --arch x64 --output ${OUTPUT} ${WXS} COMMAND_ERROR_IS_FATAL ANY)
# wixl draws a new package code each time and ignores a given one.
file(SHA256 ${STAGED} program)
file(SHA256 ${WXS} description)
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "${program} ${description}" TYPE SHA1 UPPER)
execute_process(COMMAND ${clock} ${MSIBUILD} ${OUTPUT} -s ${SUBJECT} ${AUTHOR} "x64;1033" "{${package_code}}"
    COMMAND_ERROR_IS_FATAL ANY)
