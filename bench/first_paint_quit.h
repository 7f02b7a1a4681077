// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends a program's event loop once its first window has painted: the cold
// start benchmarks time a process from its start to a painted window.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace varneth::bench {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !quitting_) {
            // Queued: the paint in progress, and the rest of its window's, finish first.
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

    // Installs one on the application being constructed.
    static void Install() { QCoreApplication::instance()->installEventFilter(new QuitAfterFirstPaint); }

private:
    bool quitting_ = false;
};

}  // namespace varneth::bench
