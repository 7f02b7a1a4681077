/*
 * Reads the dialog descriptions from a JSON resource and serves them by name. The first request
 * parses the whole file into a list kept for the life of the program, and later requests read that
 * list. Fields missing from the JSON become zero, false or empty text. If the file cannot be
 * opened or parsed, the list is empty and lookups find nothing.
 */
#include "shell/dialogs/dialog_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Registers the resources of the static GUI library; the linker would drop
// their automatic registration because nothing refers to it.
static void InitDialogResources()
{
    // The macro declares a function at global scope, so it cannot be used inside a namespace; this
    // is why the helper stands outside varneth.
    Q_INIT_RESOURCE(dialogs);
}

namespace varneth {

namespace {

// Takes the numbers as the file gives them, without converting them to pixels.
QRect BoxOf(const QJsonObject& object)
{
    return QRect(object.value(QLatin1String("x")).toInt(), object.value(QLatin1String("y")).toInt(),
                 object.value(QLatin1String("width")).toInt(), object.value(QLatin1String("height")).toInt());
}

DialogControl ControlOf(const QJsonObject& object)
{
    DialogControl control;
    const QString kind = object.value(QLatin1String("kind")).toString();
    // A kind not listed here leaves control.kind as DialogControl's construction set it.
    if (kind == QLatin1String("button")) {
        control.kind = DialogControl::Kind::Button;
    } else if (kind == QLatin1String("icon")) {
        control.kind = DialogControl::Kind::Icon;
    } else if (kind == QLatin1String("blackframe")) {
        control.kind = DialogControl::Kind::BlackFrame;
    }
    control.text = object.value(QLatin1String("text")).toString();
    control.centred = object.value(QLatin1String("align")).toString() == QLatin1String("center");
    control.id = object.value(QLatin1String("id")).toInt();
    control.icon = object.value(QLatin1String("icon")).toString();
    control.box = BoxOf(object);
    return control;
}

DialogTemplate TemplateOf(const QJsonObject& object)
{
    DialogTemplate dialog;
    dialog.name = object.value(QLatin1String("name")).toString();
    dialog.caption = object.value(QLatin1String("caption")).toString();
    dialog.frame = BoxOf(object);
    // The controls keep the order of the file.
    for (const QJsonValue& control : object.value(QLatin1String("controls")).toArray()) {
        dialog.controls.push_back(ControlOf(control.toObject()));
    }
    return dialog;
}

// The dialog resources, read once.
const std::vector<DialogTemplate>& AllTemplates()
{
    // The static is initialised once, even with several threads calling. A failed load is kept as
    // well: the empty list is not tried again.
    static const std::vector<DialogTemplate> templates = [] {
        // Has to run before the file is opened, since the ":/" path may not exist until the
        // resource is registered.
        InitDialogResources();
        std::vector<DialogTemplate> loaded;
        QFile file(QStringLiteral(":/dialogs/dialogs.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            return loaded;
        }
        const QJsonArray dialogs =
            QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("dialogs")).toArray();
        for (const QJsonValue& dialog : dialogs) {
            loaded.push_back(TemplateOf(dialog.toObject()));
        }
        return loaded;
    }();
    return templates;
}

}  // namespace

std::optional<DialogTemplate> FindDialogTemplate(const QString& resourceName)
{
    // The match is case-sensitive, and the first of two equal names wins. The caller gets a copy.
    for (const DialogTemplate& dialog : AllTemplates()) {
        if (dialog.name == resourceName) {
            return dialog;
        }
    }
    return std::nullopt;
}

std::vector<QString> DialogTemplateNames()
{
    std::vector<QString> names;
    for (const DialogTemplate& dialog : AllTemplates()) {
        names.push_back(dialog.name);
    }
    return names;
}

}  // namespace varneth
