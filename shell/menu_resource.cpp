#include "shell/menu_resource.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

// Registers the menus of the static GUI library; the linker would drop their
// automatic registration because nothing refers to it.
static void InitMenuResources()
{
    Q_INIT_RESOURCE(menus);
}

namespace varneth {
namespace {

const QJsonObject& MenusDocument()
{
    static const QJsonObject document = [] {
        InitMenuResources();
        QFile file(QStringLiteral(":/menus/menus.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return document;
}

MenuEntry EntryOf(const QJsonObject& object)
{
    const QString use = object.value(QLatin1String("use")).toString();
    if (!use.isEmpty())
        return EntryOf(MenusDocument().value(QLatin1String("popups")).toObject().value(use).toObject());

    MenuEntry entry;
    entry.command = object.value(QLatin1String("command")).toInt();
    if (entry.IsPopup()) {
        entry.text = object.value(QLatin1String("popup")).toString();
        entry.right = object.value(QLatin1String("right")).toBool();
        for (const QJsonValue item : object.value(QLatin1String("items")).toArray())
            entry.entries.push_back(EntryOf(item.toObject()));
    } else {
        entry.text = object.value(QLatin1String("text")).toString();
    }
    return entry;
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

std::vector<MenuEntry> LoadMenuResource(const QString& name)
{
    std::vector<MenuEntry> popups;
    const QJsonArray menu = MenusDocument().value(QLatin1String("menus")).toObject().value(name).toArray();
    for (const QJsonValue popup : menu)
        popups.push_back(EntryOf(popup.toObject()));
    return popups;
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
