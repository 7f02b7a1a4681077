#include "history/history_location.h"
#include "shell/placeholder_window.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const varneth::HistoryLoad loaded = varneth::LoadStartupHistory();
    if (!loaded.store) {
        QMessageBox::critical(nullptr, QStringLiteral("Varneth Lottery Analyzer"),
                              QStringLiteral("The draw history could not be read.\n\n%1").arg(loaded.error));
        return 1;
    }
    varneth::PlaceholderWindow window;
    window.show();
    return app.exec();
}
