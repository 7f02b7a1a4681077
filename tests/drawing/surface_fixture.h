// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/device_context.h"
#include "drawing/palette.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

namespace varneth::testing {

// A small client surface filled with a colour no primitive uses by default, with a device
// context on it, and helpers to read back which pixels changed.
class SurfaceTest : public ::testing::Test {
protected:
    static constexpr QRgb Background = Palette::Cyan;

    void SetUp() override { Reset(Background); }

    void Reset(QRgb fill)
    {
        dc.reset();
        surface = QImage(64, 48, QImage::Format_RGB32);
        surface.fill(fill);
        dc = std::make_unique<DeviceContext>(surface);
    }

    // Releases the device context, as a handler releases its own, and gives the surface.
    const QImage& Drawn()
    {
        dc.reset();
        return surface;
    }

    QRgb Pixel(int x, int y) { return Drawn().pixel(x, y); }

    // Every pixel that is not the background, as points.
    std::vector<QPoint> Changed(QRgb background = Background)
    {
        std::vector<QPoint> changed;
        const QImage& image = Drawn();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFFu) != (background & 0xFFFFFFu)) {
                    changed.emplace_back(x, y);
                }
            }
        }
        return changed;
    }

    // The smallest rectangle holding every changed pixel (null if none changed).
    QRect ChangedBounds(QRgb background = Background)
    {
        QRect bounds;
        for (const QPoint& p : Changed(background)) {
            bounds |= QRect(p, QSize(1, 1));
        }
        return bounds;
    }

    QImage surface;
    std::unique_ptr<DeviceContext> dc;
};

}  // namespace varneth::testing
