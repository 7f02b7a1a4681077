// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cold start baseline: a bare Qt Widgets program showing one empty
// 640 x 480 window, ending once it has painted.
#include "bench/first_paint_quit.h"

#include <QApplication>
#include <QWidget>

static void InstallQuitAfterFirstPaint()
{
    varneth::bench::QuitAfterFirstPaint::Install();
}
Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
