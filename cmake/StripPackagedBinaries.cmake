# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the package's staging folder, after
# CPACK_STRIP_FILES has stripped the programs' symbols: removes the sections
# Debian strips as well, the compiler's version strings (.comment) and the
# plain .note section. The GNU notes (.note.gnu.build-id, .note.ABI-tag,
# .note.gnu.property) are sections of their own names and stay. Only the
# staging folder is touched, never an installed tree.

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")  # "\x7fELF"
    continue()
  endif()
  execute_process(COMMAND "${CPACK_VARNETH_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not remove the unneeded sections of ${file}")
  endif()
endforeach()
