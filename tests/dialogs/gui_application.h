#pragma once

#include <QApplication>
#include <QString>

#include <ostream>

namespace varneth::testing {

// The widgets under test need one application object for the whole test
// program; it lives until the program ends.
inline void EnsureGuiApplication()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "dialogs_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// Members of this type come first in a fixture whose other members are widgets.
struct GuiApplicationMember {
    GuiApplicationMember() { EnsureGuiApplication(); }
};

}  // namespace varneth::testing

// Lets test names and failure messages show a QString parameter as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
