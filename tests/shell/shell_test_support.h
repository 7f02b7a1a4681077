#pragma once

#include "history/history_file.h"
#include "history/history_keeper.h"
#include "shell/analysis_window.h"
#include "shell/analyzer_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace varneth::testing {

// The one QApplication of a test program; widgets need it.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

// The delivered history, saved to a file of the test's own.
inline HistoryKeeper DeliveredHistory(const QString& saveFile)
{
    HistoryLoad loaded = LoadHistoryFile(QStringLiteral(VARNETH_BINARY_DIR "/share/varneth-analyzer/history.csv"));
    if (!loaded.store)
        throw std::runtime_error(loaded.error.toStdString());
    return HistoryKeeper(*loaded.store, saveFile);
}

// Help and About dialogs are recorded, not run, so no modal loop blocks.
struct DialogCall {
    QWidget* parent;
    QString resource;
};

// A fresh program with its main window open.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        EnsureApplication();
        app = std::make_unique<AnalyzerApp>(DeliveredHistory(dir.filePath(QStringLiteral("history.csv"))));
        app->SetDialogRunner([this](QWidget* parent, const QString& resource) { dialogs.push_back({parent, resource}); });
    }
    ~ShellTest() override
    {
        app.reset();
        // Windows closed by their exits are deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AnalysisWindow& Main()
    {
        if (!app->MainWindow())
            app->OpenMainWindow();
        return *app->MainWindow();
    }
    AnalysisWindow& Top() { return *app->TopWindow(); }
    AppState& State() { return app->State(); }
    // Presses the button `id` of `window` as the user would.
    static void Click(AnalysisWindow& window, int id);
    // Chooses the menu item `command` of `window`.
    static void Choose(AnalysisWindow& window, int command);

    QTemporaryDir dir;
    std::unique_ptr<AnalyzerApp> app;
    std::vector<DialogCall> dialogs;
};

}  // namespace varneth::testing
