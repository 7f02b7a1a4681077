// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/shell_test.h"
#include "tests/support/surface_probe.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace varneth::testing {

// True when `text` is on the window's surface at (x, y) in `colour`,
// drawn opaque on LightGray.
inline ::testing::AssertionResult ShowsText(const AnalysisWindow& window, int x, int y, const std::string& text,
                                            QRgb colour)
{
    return ShowsText(window.Surface(), x, y, text, colour);
}

inline QRgb PixelAt(const AnalysisWindow& window, int x, int y)
{
    return window.Surface().pixel(x, y);
}

// Covers a part of the surface with a colour no window uses, so a test
// sees whether a handler drew there again.
inline constexpr QRgb kScribble = qRgb(1, 2, 3);
inline void Scribble(AnalysisWindow& window, const QRect& rect)
{
    QPainter painter(&window.Surface());
    painter.fillRect(rect, QColor::fromRgb(kScribble));
}

// The name of a parameterised case, from its `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// A warning shown to the user, recorded instead of run.
struct MessageCall {
    QWidget* parent;
    QString title;
    QString text;
};

// The program on the delivered history, with the windows of picking draws
// by date and of entering them, and helpers that read the surface.
class DateWindowTest : public ShellTest {
protected:
    DateWindowTest() { RecordMessages(); }

    // A fresh program on `keeper`, as after a restart or on another history.
    void Restart(HistoryKeeper keeper)
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartApp(std::move(keeper));
        RecordMessages();
    }

    // Presses the main window's button and paints the window it opens.
    AnalysisWindow& Open(int mainButton)
    {
        Click(Main(), mainButton);
        app->FlushPaints();
        return Top();
    }

    QString SaveFile() const { return app->State().history.SaveFile(); }
    const DrawStore& Store() { return State().history.Store(); }

    std::vector<MessageCall> messages;

private:
    void RecordMessages()
    {
        app->SetMessageRunner([this](QWidget* parent, const QString& title, const QString& text) {
            messages.push_back({parent, title, text});
        });
    }
};

}  // namespace varneth::testing
