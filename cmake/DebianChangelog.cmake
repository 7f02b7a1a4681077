# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian changelog of the package, made from CHANGELOG.md: each
# "## VERSION (YYYY-MM-DD)" heading becomes an entry, each "- " item a "  * "
# line and each line continuing it (indented by two spaces) a "    " line.
# Anything before the first heading is the file's own introduction.
#
#   varneth_debian_changelog(MARKDOWN OUTPUT PACKAGE MAINTAINER VERSION DATE)
#
# fails the configure unless the newest entry is VERSION of DATE, so that a
# new version cannot be packaged without its entry.

# "Thu, 24 Dec 2026 12:00:00 +0000" for "2026-12-24", the trailer's date as
# Debian writes it (RFC 5322); the weekday by Zeller's congruence.
function(varneth_changelog_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md: '${iso}' is not a date YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day_text ${CMAKE_MATCH_3})
  string(REGEX REPLACE "^0" "" month "${month}")
  string(REGEX REPLACE "^0" "" day "${day_text}")
  set(zeller_month ${month})
  set(zeller_year ${year})
  if(month LESS 3)
    math(EXPR zeller_month "${month} + 12")
    math(EXPR zeller_year "${year} - 1")
  endif()
  math(EXPR century "${zeller_year} / 100")
  math(EXPR year_of_century "${zeller_year} % 100")
  math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${year_of_century} + ${year_of_century} / 4 \
                      + ${century} / 4 + 5 * ${century}) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day_text} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(varneth_debian_changelog markdown output package maintainer version date)
  file(STRINGS ${markdown} lines)
  set(changelog "")
  set(entry_trailer "")
  set(newest "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$")
      set(entry_version ${CMAKE_MATCH_1})
      set(entry_date ${CMAKE_MATCH_2})
      if(newest STREQUAL "")
        set(newest "${entry_version} (${entry_date})")
      endif()
      varneth_changelog_date(${entry_date} trailer_date)
      string(APPEND changelog "${entry_trailer}${package} (${entry_version}) unstable; urgency=medium\n\n")
      set(entry_trailer "\n -- ${maintainer}  ${trailer_date}\n\n")
    elseif(newest STREQUAL "")
      continue()  # the introduction
    elseif(line MATCHES "^- (.+)$")
      string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  ([^ ].*)$")
      string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "CHANGELOG.md: a release holds only '- ' items and their indented lines: '${line}'")
    endif()
  endforeach()
  if(NOT newest STREQUAL "${version} (${date})")
    message(FATAL_ERROR "CHANGELOG.md: the newest release is '${newest}', the project is ${version} of ${date}")
  endif()
  # One blank line between entries, none at the end.
  string(REGEX REPLACE "\n\n$" "\n" trailer "${entry_trailer}")
  # Rewritten only when it changes, so that a configure alone does not make
  # the build compress it again.
  file(WRITE ${output}.new "${changelog}${trailer}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()
