// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace varneth {

// A question before a change the user asked for: `text`, with `acceptText`
// as the default button (Enter) and Cancel (Escape).
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& title, const QString& text,
                                             const QString& acceptText);

// Shows that question modally: true when the user chose `acceptText`.
bool AskWithQuestionBox(QWidget* parent, const QString& title, const QString& text, const QString& acceptText);

}  // namespace varneth
