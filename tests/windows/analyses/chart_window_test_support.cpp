// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/analyses/chart_window_test_support.h"

#include "drawing/primitives.h"
#include "history/text_fields.h"
#include "tests/support/surface_probe.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace varneth::testing {

AnalysisWindow& ChartWindowTest::Open(int mainButton)
{
    Click(Main(), mainButton);
    app->FlushPaints();
    return Top();
}

void ChartWindowTest::Press(int id)
{
    Click(Top(), id);
    app->FlushPaints();
}

void ChartWindowTest::Pick(int command)
{
    Choose(Top(), command);
    app->FlushPaints();
}

void ChartWindowTest::LeftClick(int x, int y)
{
    QWidget* client = Top().ClientArea();
    const QPointF at(x, y);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &press);
}

::testing::AssertionResult ChartWindowTest::TextAt(int x, int y, std::string_view text, int count, QRgb colour)
{
    return ShowsText(Surface(), x, y, text, count, colour);
}

std::string Field(int value, int width)
{
    return PadLeft(value, width);
}

}  // namespace varneth::testing
