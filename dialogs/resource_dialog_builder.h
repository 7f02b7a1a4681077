// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/dialog_template.h"

#include <QDialog>

#include <memory>

class QWidget;

namespace varneth {

// Object names that find a dialog's controls: "text-<n>" for the n-th text of
// the template (from 0), "id-<id>" for a button, "icon-<name>", "blackframe".
QString TextObjectName(int textIndex);
QString ButtonObjectName(int id);

// The text a template's text control shows: "{VERSION}" becomes the
// program's version.
QString DisplayedText(const DialogControl& control);

// Builds the dialog of `dialogTemplate` with `parent` as parent; every button
// closes it, as the only button of every dialog is "OK".
std::unique_ptr<QDialog> BuildDialog(QWidget* parent, const DialogTemplate& dialogTemplate);

}  // namespace varneth
