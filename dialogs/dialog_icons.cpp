// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_icons.h"

#include "drawing/images.h"

namespace varneth {

QString IconResourcePath(const QString& iconName)
{
    if (iconName == QLatin1String("QV")) {
        return QString::fromLatin1(Images::Icon);
    }
    return {};
}

}  // namespace varneth
