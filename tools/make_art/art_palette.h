// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <optional>

namespace varneth::art {

// The sixteen colours of the pictures: the program's fifteen named colours and white.
QList<QRgb> PictureColours();

// The same picture indexed over colours (at most sixteen); nullopt if a pixel is not one of them.
std::optional<QImage> ToIndexed(const QImage& picture, const QList<QRgb>& colours);

}  // namespace varneth::art
