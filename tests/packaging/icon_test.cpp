// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed icons are what tools/make_art draws, at every size the
// package installs, in sixteen colours at most.
#include "tests/support/gui_application.h"
#include "tools/make_art/pictures.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace varneth {
namespace {

QString CommittedIconPath(int size)
{
    return size == 32 ? QStringLiteral(VARNETH_SOURCE_DIR "/resources/qv.png")
                      : QStringLiteral(VARNETH_SOURCE_DIR "/resources/icons/qv_%1.png").arg(size);
}

class CommittedIcon : public ::testing::TestWithParam<int> {
protected:
    // The icon's label is drawn in the program's font, which needs the application.
    void SetUp() override { testing::EnsureApplication(); }
};

TEST_P(CommittedIcon, IsTheDrawnIconInSixteenColours)
{
    const int size = GetParam();
    const QImage committed(CommittedIconPath(size));
    ASSERT_FALSE(committed.isNull()) << CommittedIconPath(size).toStdString();
    ASSERT_EQ(committed.size(), QSize(size, size));

    const QImage argb = committed.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            colours.insert(argb.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16);
    // Rerun varneth-make-art if the drawing changed.
    EXPECT_EQ(argb, art::PaintIcon(size).convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(EverySize, CommittedIcon, ::testing::ValuesIn(art::kIconSizes));

}  // namespace
}  // namespace varneth
