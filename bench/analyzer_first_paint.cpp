// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analyzer's own start-up, unchanged (lock, history, fonts, main window),
// ending once the main window has painted.
#include "app/application.h"
#include "bench/first_paint_quit.h"

static void InstallQuitAfterFirstPaint()
{
    varneth::bench::QuitAfterFirstPaint::Install();
}
Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)

int main(int argc, char* argv[])
{
    return varneth::RunAnalyzer(argc, argv);
}
