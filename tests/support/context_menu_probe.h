// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Using a window's right-click menu in tests as the user does.

#include "shell/analysis_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

namespace varneth::testing {

// A right click at client (x, y): the menu it opens, or null.
inline QMenu* RightClick(AnalysisWindow& window, QPoint at = QPoint(200, 150))
{
    QWidget* client = window.ClientArea();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QCoreApplication::sendEvent(client, &event);
    return client->findChild<QMenu*>(QStringLiteral("context-menu"));
}

inline QStringList ItemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

// Picks the item `text` of the menu a right click on `window` opens, as the user does:
// the menu closes, then the item runs.
inline void Pick(AnalysisWindow& window, const QString& text)
{
    QMenu* menu = RightClick(window);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            menu->close();
            action->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
    }
    FAIL() << "no item " << text.toStdString();
}

}  // namespace varneth::testing
