#pragma once

#include <QWidget>

namespace varneth {

// Stand-in main window until the window framework lands.
class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderWindow(QWidget* parent = nullptr);
};

}  // namespace varneth
