// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/question_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace varneth {

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& title, const QString& text,
                                             const QString& acceptText)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* accept = box->addButton(acceptText, QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(accept);
    box->setEscapeButton(cancel);
    return box;
}

bool AskWithQuestionBox(QWidget* parent, const QString& title, const QString& text, const QString& acceptText)
{
    const std::unique_ptr<QMessageBox> box = MakeQuestionBox(parent, title, text, acceptText);
    box->exec();
    return box->clickedButton() == box->defaultButton();
}

}  // namespace varneth
