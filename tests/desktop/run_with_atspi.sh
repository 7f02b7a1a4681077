#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a session bus of its own, where Qt's accessibility
# bridge finds the AT-SPI bus (started on demand by at-spi2-core), with the
# bridge on although no screen reader asked for it. Exit status: the
# program's; 77 (skipped) when dbus, at-spi2-core or Debian's python3 AT-SPI
# bindings are missing (a python3 earlier on PATH may lack them: the tests
# use /usr/bin/python3).
set -uo pipefail

if ! command -v dbus-run-session >/dev/null || [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    echo "dbus, at-spi2-core or python3-pyatspi is not installed (scripts/test installs them): skipped" >&2
    exit 77
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- "$@"
