// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace varneth::art {

// Writes an indexed image of at most 16 colours as an uncompressed 4-bit Windows bitmap.
bool WriteBmp4(const QImage& indexed, const QString& path);

}  // namespace varneth::art
