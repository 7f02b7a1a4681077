// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace varneth {

// One control of a dialog template; its box is in dialog units.
struct DialogControl {
    enum class Kind { Text, Button, Icon, BlackFrame };
    Kind kind = Kind::Text;
    QString text;          // Text and Button
    bool centred = false;  // Text: centred instead of left-aligned
    int id = 0;            // Button
    QString icon;          // Icon: the icon's resource name
    QRect box;
};

// A dialog template: position relative to the parent and client size in
// dialog units, and its controls in template order.
struct DialogTemplate {
    QString name;
    QString caption;
    QRect frame;
    std::vector<DialogControl> controls;
};

// Reads a dialog resource: a JSON object whose "dialogs" list the templates.
// A resource that is no such object, or holds a dialog without a name or a
// control of unknown kind, throws std::runtime_error saying what is wrong.
std::vector<DialogTemplate> ParseDialogResource(const QByteArray& json);

// The template of that name from the program's compiled-in dialog resource;
// empty if there is none. Throws std::runtime_error if the resource is damaged.
std::optional<DialogTemplate> FindDialogTemplate(const QString& resourceName);

// Names of every dialog template, in resource order.
std::vector<QString> DialogTemplateNames();

}  // namespace varneth
