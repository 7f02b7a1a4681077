// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace varneth {

// The program: runs once per history (a second start shows the running
// copy's open window and ends), loads the draw history, shows the main window
// and runs the message loop until it closes. Returns the exit code.
int RunAnalyzer(int argc, char* argv[]);

}  // namespace varneth
