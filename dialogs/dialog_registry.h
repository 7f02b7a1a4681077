// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QWidget;

namespace varneth {

// Builds the dialog from its resource with `parent` as parent; caller owns it.
// Null if there is no dialog of that name.
std::unique_ptr<QDialog> BuildResourceDialog(QWidget* parent, const QString& resourceName);

// Builds and runs it modally; returns when the user presses OK (or Escape, or
// closes the dialog), after which the dialog is freed.
void RunResourceDialog(QWidget* parent, const QString& resourceName);

// Renders the dialog, built without a parent, to an image at device pixel ratio `ratio` (for
// reports and checks).
QImage RenderDialog(const QString& resourceName, int ratio = 1);

}  // namespace varneth
