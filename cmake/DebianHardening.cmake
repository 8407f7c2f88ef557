# The hardening Debian builds its own programs with: the flags of
# dpkg-buildflags with hardening=+all (stack protector, fortified functions,
# format security, read-only relocations, immediate binding; PIE is the
# compiler's default there). Where dpkg-buildflags is missing, the same
# flags as Debian 12 gives them.
#   zorbix_debian_hardening(TARGET)   adds them to an INTERFACE target
function(zorbix_debian_hardening target)
    find_program(ZORBIX_DPKG_BUILDFLAGS dpkg-buildflags)
    set(compile_flags -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2)
    set(link_flags -Wl,-z,relro -Wl,-z,now)
    if(ZORBIX_DPKG_BUILDFLAGS)
        set(compile_flags)
        foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${ZORBIX_DPKG_BUILDFLAGS} --get ${variable}
                OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(value UNIX_COMMAND "${value}")
            # Optimisation and debug information are the build type's; the
            # build paths are mapped away by the project itself.
            list(FILTER value EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
            if(variable STREQUAL "LDFLAGS")
                set(link_flags ${value})
            else()
                list(APPEND compile_flags ${value})
            endif()
        endforeach()
    endif()
    target_compile_options(${target} INTERFACE ${compile_flags})
    target_link_options(${target} INTERFACE ${link_flags})
    list(JOIN compile_flags " " shown_compile)
    list(JOIN link_flags " " shown_link)
    message(STATUS "Hardened as Debian builds its programs: ${shown_compile} ${shown_link}")
endfunction()
