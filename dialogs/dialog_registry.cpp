// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_registry.h"

#include "dialogs/resource_dialog_builder.h"
#include "dialogs/widget_picture.h"

#include <optional>

namespace varneth {

std::unique_ptr<QDialog> BuildResourceDialog(QWidget* parent, const QString& resourceName)
{
    const std::optional<DialogTemplate> dialogTemplate = FindDialogTemplate(resourceName);
    if (!dialogTemplate) {
        return nullptr;
    }
    return BuildDialog(parent, *dialogTemplate);
}

void RunResourceDialog(QWidget* parent, const QString& resourceName)
{
    const std::unique_ptr<QDialog> dialog = BuildResourceDialog(parent, resourceName);
    if (dialog) {
        dialog->exec();
    }
}

QImage RenderDialog(const QString& resourceName, int ratio)
{
    const std::unique_ptr<QDialog> dialog = BuildResourceDialog(nullptr, resourceName);
    if (!dialog) {
        return {};
    }
    return WidgetPicture(*dialog, ratio);
}

}  // namespace varneth
