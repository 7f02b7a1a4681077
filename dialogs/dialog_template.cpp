// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_template.h"

#include "resources/compiled_resources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <stdexcept>

namespace varneth {

namespace {

[[noreturn]] void Malformed(const QString& what)
{
    throw std::runtime_error("dialog resource: " + what.toStdString());
}

QRect BoxOf(const QJsonObject& object)
{
    return QRect(object.value(QLatin1String("x")).toInt(),
                 object.value(QLatin1String("y")).toInt(),
                 object.value(QLatin1String("width")).toInt(),
                 object.value(QLatin1String("height")).toInt());
}

DialogControl ControlOf(const QJsonObject& object)
{
    DialogControl control;
    const QString kind = object.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("button")) {
        control.kind = DialogControl::Kind::Button;
    } else if (kind == QLatin1String("icon")) {
        control.kind = DialogControl::Kind::Icon;
    } else if (kind == QLatin1String("blackframe")) {
        control.kind = DialogControl::Kind::BlackFrame;
    } else if (kind != QLatin1String("text")) {
        Malformed(QStringLiteral("a control of unknown kind \"%1\"").arg(kind));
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
    if (dialog.name.isEmpty())
        Malformed(QStringLiteral("a dialog without a name"));
    dialog.caption = object.value(QLatin1String("caption")).toString();
    dialog.frame = BoxOf(object);
    for (const QJsonValue& control : object.value(QLatin1String("controls")).toArray()) {
        dialog.controls.push_back(ControlOf(control.toObject()));
    }
    return dialog;
}

// The compiled-in dialog resources, read and checked once.
const std::vector<DialogTemplate>& AllTemplates()
{
    static const std::vector<DialogTemplate> templates = [] {
        InitResources();
        QFile file(QStringLiteral(":/dialogs/dialogs.json"));
        if (!file.open(QIODevice::ReadOnly))
            Malformed(QStringLiteral("not compiled in"));
        return ParseDialogResource(file.readAll());
    }();
    return templates;
}

}  // namespace

std::vector<DialogTemplate> ParseDialogResource(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Malformed(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    const QJsonValue dialogs = document.object().value(QLatin1String("dialogs"));
    if (!dialogs.isArray())
        Malformed(QStringLiteral("no \"dialogs\" list"));
    std::vector<DialogTemplate> templates;
    for (const QJsonValue& dialog : dialogs.toArray()) {
        if (!dialog.isObject())
            Malformed(QStringLiteral("a dialog that is no object"));
        templates.push_back(TemplateOf(dialog.toObject()));
    }
    return templates;
}

std::optional<DialogTemplate> FindDialogTemplate(const QString& resourceName)
{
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
