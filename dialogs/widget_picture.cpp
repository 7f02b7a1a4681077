// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/widget_picture.h"

#include <QPixmap>
#include <QWidget>

namespace varneth {

QImage WidgetPicture(QWidget& widget, int ratio)
{
    // As QWidget::grab does, but at the ratio asked for instead of the screen's.
    QPixmap picture(widget.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget.render(
        &picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture.toImage();
}

}  // namespace varneth
