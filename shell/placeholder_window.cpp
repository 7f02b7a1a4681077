#include "shell/placeholder_window.h"

namespace varneth {

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Varneth Lottery Analyzer"));
    setFixedSize(640, 480);
}

}  // namespace varneth
