#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch folder with the package's prefix (/usr),
# checks that every file the package delivers is there, validates the
# desktop entry and the AppStream metadata as software centres would, and the
# changelog as dpkg reads it.
#   check_installed_metadata.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

expected=(
  bin/varneth-analyzer bin/varneth-report
  share/varneth-analyzer/history.csv
  share/applications/varneth-analyzer.desktop
  share/metainfo/org.varneth.analyzer.metainfo.xml
  share/man/man1/varneth-analyzer.1.gz share/man/man1/varneth-report.1.gz
  share/doc/varneth-analyzer/frequency-analyses.png
  share/doc/varneth-analyzer/copyright share/doc/varneth-analyzer/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/varneth-analyzer.png")
done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done

desktop="$usr/share/applications/varneth-analyzer.desktop"
grep -qx 'Exec="/usr/bin/varneth-analyzer"' "$desktop" || fail "Exec does not name /usr/bin/varneth-analyzer"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.varneth.analyzer.metainfo.xml" \
  || fail "appstreamcli validate"
for page in varneth-analyzer varneth-report; do
  # groff names every construct it cannot format; a clean page prints nothing.
  warnings="$(zcat "$usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
# The changelog parses as Debian's, its newest entry this version.
version="$("$build/bin/varneth-report" --version | cut -d' ' -f2)"
changelog_version="$(zcat "$usr/share/doc/varneth-analyzer/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)"
[ "$changelog_version" = "$version" ] || fail "changelog.gz: newest entry '$changelog_version', the programs say $version"
exit "$status"
