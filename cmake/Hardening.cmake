# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening of the optimized builds (Release, RelWithDebInfo, MinSizeRel), as
# Debian builds its packages: position-independent executables, the stack
# protector, fortified libc calls, format checks, read-only relocations and
# immediate binding, plus stack clash and control-flow protection where the
# compiler has them. Debug builds stay unhardened: _FORTIFY_SOURCE needs the
# optimizer, and glibc warns (an error under -Werror) without it.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# PIE for every executable: -fPIE on the objects and -pie at the link.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(VARNETH_HARDENING_COMPILE_FLAGS)
set(VARNETH_HARDENING_LINK_FLAGS)

# Debian's hardening flags are what dpkg-buildflags adds for hardening=+all
# over hardening=-all; its other flags (-g -O2, the file prefix map) are left
# to the build type. Off Debian there is no dpkg-buildflags, and only the
# compiler's own flags below apply.
find_program(VARNETH_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(VARNETH_DPKG_BUILDFLAGS)

function(varneth_dpkg_buildflags hardening kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${hardening}
            ${VARNETH_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    set(flags "")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

function(varneth_debian_hardening_flags kind out)
  varneth_dpkg_buildflags(+all ${kind} hardened)
  varneth_dpkg_buildflags(-all ${kind} plain)
  if(plain)
    list(REMOVE_ITEM hardened ${plain})
  endif()
  set(${out} ${hardened} PARENT_SCOPE)
endfunction()

if(VARNETH_DPKG_BUILDFLAGS)
  varneth_debian_hardening_flags(CPPFLAGS cppflags)
  varneth_debian_hardening_flags(CXXFLAGS cxxflags)
  varneth_debian_hardening_flags(LDFLAGS ldflags)
  list(APPEND VARNETH_HARDENING_COMPILE_FLAGS ${cppflags} ${cxxflags})
  list(APPEND VARNETH_HARDENING_LINK_FLAGS ${ldflags})
else()
  message(STATUS "No dpkg-buildflags: building without Debian's hardening flags")
endif()

check_cxx_compiler_flag(-fstack-clash-protection VARNETH_HAS_STACK_CLASH_PROTECTION)
if(VARNETH_HAS_STACK_CLASH_PROTECTION)
  list(APPEND VARNETH_HARDENING_COMPILE_FLAGS -fstack-clash-protection)
endif()
check_cxx_compiler_flag(-fcf-protection VARNETH_HAS_CF_PROTECTION)
if(VARNETH_HAS_CF_PROTECTION)
  list(APPEND VARNETH_HARDENING_COMPILE_FLAGS -fcf-protection)
endif()

list(REMOVE_DUPLICATES VARNETH_HARDENING_COMPILE_FLAGS)
list(REMOVE_DUPLICATES VARNETH_HARDENING_LINK_FLAGS)
set(all_flags ${VARNETH_HARDENING_COMPILE_FLAGS} ${VARNETH_HARDENING_LINK_FLAGS})
list(JOIN all_flags " " all_flags)
message(STATUS "Hardening of the optimized builds: ${all_flags}")

set(optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimized}:${VARNETH_HARDENING_COMPILE_FLAGS}>")
add_link_options("$<${optimized}:${VARNETH_HARDENING_LINK_FLAGS}>")
