// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fairer cold start baseline beside the bare window: the same empty
// 640 x 480 window with what any program showing text in a font of its own
// pays for first, a menu bar with one menu and one push button, both in the
// program's font loaded from its resources (and with it the system's font
// configuration). Ends once it has painted.
#include "bench/first_paint_quit.h"
#include "drawing/system_font.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

static void InstallQuitAfterFirstPaint()
{
    varneth::bench::QuitAfterFirstPaint::Install();
}
Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(varneth::SystemFont::WidgetFont());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* menuBar = new QMenuBar(&window);
    menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    layout->setMenuBar(menuBar);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window), 0, Qt::AlignLeft | Qt::AlignTop);
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
