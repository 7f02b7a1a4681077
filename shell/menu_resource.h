#pragma once

#include <QString>

#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

namespace varneth {

// One entry of a menu resource: an item with its command number, or a popup
// with its entries.
struct MenuEntry {
    QString text;
    int command = 0;                 // 0 for a popup
    bool right = false;              // a popup at the right end of the menu bar
    std::vector<MenuEntry> entries;  // a popup's entries, top to bottom
    bool IsPopup() const { return command == 0; }
};

// The popups of the menu resource `name` ("MENUM", "MENU1", ...) from left
// to right; empty if there is no such menu.
std::vector<MenuEntry> LoadMenuResource(const QString& name);

// Builds the menu bar of the menu resource `name`. Every item is a QAction
// whose data() is its command number and whose objectName is "cmd-N";
// triggering it calls `onCommand` with the number. Popups marked right stand
// in a menu bar of their own set as the bar's top-right corner widget, which
// keeps them at the right end on every platform, the offscreen one included.
QMenuBar* BuildMenuBar(const QString& name, QWidget* parent, const std::function<void(int)>& onCommand);

}  // namespace varneth
