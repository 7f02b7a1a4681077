/*
 * Leads from a command number or a resource name to a finished dialog. A fixed table turns the
 * command into a resource name, the name finds a template, and the template is built into a dialog
 * that is either run modally or painted into an image. What is not found comes back as an empty
 * name, a null dialog or a null image, and running such a name does nothing.
 */
#include "shell/dialogs/dialog_registry.h"

#include "shell/dialogs/resource_dialog_builder.h"

#include <QPixmap>

#include <array>
#include <optional>

namespace varneth {

namespace {

struct CommandDialog {
    int command;
    const char* resource;
};

// Which dialog each help command and the About command open.
constexpr std::array<CommandDialog, 17> kCommandDialogs{{
    {12, "ABOUT"},
    {109, "DIALOG_1"},
    {110, "DIALOG_2"},
    {111, "DIALOG_3"},
    {112, "DIALOG_4"},
    {113, "DIALOG_5"},
    {1131, "DIALOG_5A"},
    {1132, "DIALOG_5B"},
    {114, "DIALOG_6"},
    {115, "DIALOG_7"},
    {1151, "DIALOG_7A"},
    {1152, "DIALOG_7B"},
    {116, "DIALOG_8"},
    {1161, "DIALOG_8A"},
    {1162, "DIALOG_8B"},
    {117, "DIALOG_9"},
    {118, "DIALOG_0"},
}};

}  // namespace

QString DialogResourceForCommand(int command)
{
    for (const CommandDialog& entry : kCommandDialogs) {
        if (entry.command == command) {
            return QString::fromLatin1(entry.resource);
        }
    }
    return {};
}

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
    // Owned here, so the dialog is destroyed once exec returns instead of staying with its parent
    // until that goes.
    const std::unique_ptr<QDialog> dialog = BuildResourceDialog(parent, resourceName);
    if (dialog) {
        dialog->exec();
    }
}

QImage RenderDialog(const QString& resourceName)
{
    const std::unique_ptr<QDialog> dialog = BuildResourceDialog(nullptr, resourceName);
    if (!dialog) {
        return {};
    }
    // grab paints the dialog without showing it on the screen.
    return dialog->grab().toImage();
}

}  // namespace varneth
