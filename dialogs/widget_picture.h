// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QWidget;

namespace varneth {

// `widget` with its children as it shows, drawn at device pixel ratio `ratio` (a whole number):
// an image of ratio x its size, with that device pixel ratio. At the widget's own ratio this is
// what QWidget::grab gives.
QImage WidgetPicture(QWidget& widget, int ratio);

}  // namespace varneth
