#include "shell/menu_resource.h"

#include "resources/compiled_resources.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

namespace varneth {
namespace {

[[noreturn]] void Malformed(const QString& what)
{
    throw std::runtime_error("menu resource: " + what.toStdString());
}

// The entry `object`, a popup's entries read recursively; "use" stands for
// the popup of that name in `popups`.
MenuEntry EntryOf(const QJsonObject& object, const QJsonObject& popups)
{
    if (const QJsonValue use = object.value(QLatin1String("use")); !use.isUndefined()) {
        const QJsonValue popup = popups.value(use.toString());
        if (!popup.isObject())
            Malformed(QStringLiteral("no popup \"%1\" to use").arg(use.toString()));
        return EntryOf(popup.toObject(), popups);
    }

    MenuEntry entry;
    if (const QJsonValue popup = object.value(QLatin1String("popup")); popup.isString()) {
        const QJsonValue items = object.value(QLatin1String("items"));
        if (!items.isArray())
            Malformed(QStringLiteral("popup \"%1\" has no items").arg(popup.toString()));
        entry.text = popup.toString();
        entry.right = object.value(QLatin1String("right")).toBool();
        for (const QJsonValue item : items.toArray())
            entry.entries.push_back(EntryOf(item.toObject(), popups));
        return entry;
    }
    entry.command = object.value(QLatin1String("command")).toInt();
    entry.text = object.value(QLatin1String("text")).toString();
    if (entry.command <= 0 || !object.value(QLatin1String("text")).isString())
        Malformed(QStringLiteral("an item needs a command number and a text"));
    return entry;
}

// The compiled-in menu resource, read and checked once.
const MenuResource& CompiledMenus()
{
    static const MenuResource menus = [] {
        InitResources();
        QFile file(QStringLiteral(":/menus/menus.json"));
        if (!file.open(QIODevice::ReadOnly))
            Malformed(QStringLiteral("not compiled in"));
        return ParseMenuResource(file.readAll());
    }();
    return menus;
}

void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, const std::function<void(int)>& onCommand)
{
    for (const MenuEntry& entry : entries) {
        if (entry.IsPopup()) {
            AddEntries(menu->addMenu(entry.text), entry.entries, onCommand);
            continue;
        }
        QAction* action = menu->addAction(entry.text);
        action->setData(entry.command);
        action->setObjectName(QStringLiteral("cmd-%1").arg(entry.command));
        const int command = entry.command;
        QObject::connect(action, &QAction::triggered, action, [onCommand, command] { onCommand(command); });
    }
}

}  // namespace

MenuResource ParseMenuResource(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Malformed(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    const QJsonValue menus = document.object().value(QLatin1String("menus"));
    if (!menus.isObject())
        Malformed(QStringLiteral("no \"menus\" object"));
    const QJsonObject popups = document.object().value(QLatin1String("popups")).toObject();

    MenuResource resource;
    const QJsonObject byName = menus.toObject();
    for (auto menu = byName.begin(); menu != byName.end(); ++menu) {
        if (!menu.value().isArray())
            Malformed(QStringLiteral("menu %1 is no list of popups").arg(menu.key()));
        std::vector<MenuEntry>& entries = resource[menu.key()];
        for (const QJsonValue popup : menu.value().toArray()) {
            entries.push_back(EntryOf(popup.toObject(), popups));
            if (!entries.back().IsPopup())
                Malformed(QStringLiteral("menu %1 holds an item outside a popup").arg(menu.key()));
        }
    }
    return resource;
}

std::vector<MenuEntry> LoadMenuResource(const QString& name)
{
    const MenuResource& menus = CompiledMenus();
    const auto found = menus.find(name);
    if (found == menus.end())
        Malformed(QStringLiteral("no menu %1").arg(name));
    return found->second;
}

QMenuBar* BuildMenuBar(const QString& name, QWidget* parent, const std::function<void(int)>& onCommand)
{
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);  // the window's own bar, laid out as the menus say
    QMenuBar* rightBar = nullptr;
    for (const MenuEntry& popup : LoadMenuResource(name)) {
        QMenuBar* target = bar;
        if (popup.right) {
            if (!rightBar) {
                rightBar = new QMenuBar(bar);
                rightBar->setNativeMenuBar(false);
                rightBar->setObjectName(QStringLiteral("right-menus"));
            }
            target = rightBar;
        }
        AddEntries(target->addMenu(popup.text), popup.entries, onCommand);
    }
    if (rightBar)
        bar->setCornerWidget(rightBar, Qt::TopRightCorner);
    return bar;
}

}  // namespace varneth
