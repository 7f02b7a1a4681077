// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_registry.h"
#include "dialogs/dialog_template.h"
#include "dialogs/dialog_units.h"
#include "tests/support/gui_application.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace varneth {
namespace {

// What the running dialog looked like when the user closed it.
struct SeenModal {
    bool found = false;
    QString name;
    QWidget* parent = nullptr;
    bool modal = false;
    QPointer<QWidget> widget;
};

// Waits for a modal dialog to come up, notes it and closes it with `close`.
// Gives up after two seconds, closing whatever dialog is up, so that a test
// never hangs.
void CloseModalWhenUp(SeenModal& seen, std::function<void(QWidget&)> close, int triesLeft = 200)
{
    QTimer::singleShot(10, [&seen, close, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (triesLeft > 0) {
                CloseModalWhenUp(seen, close, triesLeft - 1);
            } else {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
                        dialog->reject();
                    }
                }
            }
            return;
        }
        seen.found = true;
        seen.name = modal->objectName();
        seen.parent = modal->parentWidget();
        seen.modal = modal->isModal();
        seen.widget = modal;
        close(*modal);
    });
}

void PressOk(QWidget& dialog)
{
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("id-1"));
    ASSERT_NE(ok, nullptr);
    ok->click();
}

void PressEscape(QWidget& dialog)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}

void CloseWindow(QWidget& dialog)
{
    dialog.close();
}

struct CloseCase {
    const char* how;
    void (*close)(QWidget&);
};

void PrintTo(const CloseCase& closeCase, std::ostream* out)
{
    *out << closeCase.how;
}

const CloseCase kWaysToClose[] = {{"Ok", &PressOk}, {"Escape", &PressEscape}, {"WindowClose", &CloseWindow}};

class DialogModalityTest : public ::testing::TestWithParam<CloseCase> {
protected:
    void SetUp() override
    {
        mainWindow_.setWindowTitle(QStringLiteral("Varneth Lottery Analyzer"));
        mainWindow_.setGeometry(100, 100, 640, 480);
        mainWindow_.show();
        analysisWindow_.setWindowTitle(QStringLiteral("Analysis"));
        analysisWindow_.setGeometry(120, 120, 640, 480);
        analysisWindow_.show();
    }

    testing::GuiApplicationMember application_;
    QWidget mainWindow_;
    QWidget analysisWindow_;
};

// A help dialog opened from a window is modal, owned by that window, and
// closes back to it, leaving it as it was and freeing the dialog.
TEST_P(DialogModalityTest, RunsModallyOverItsWindowAndClosesBackToIt)
{
    const QRect geometryBefore = analysisWindow_.geometry();
    SeenModal seen;
    CloseModalWhenUp(seen, GetParam().close);

    RunResourceDialog(&analysisWindow_, QStringLiteral("DIALOG_2"));

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.name, QStringLiteral("DIALOG_2"));
    EXPECT_EQ(seen.parent, &analysisWindow_);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.widget.isNull()) << "the dialog is freed when closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(analysisWindow_.isVisible());
    EXPECT_TRUE(mainWindow_.isVisible());
    EXPECT_EQ(analysisWindow_.geometry(), geometryBefore);
    EXPECT_EQ(analysisWindow_.windowTitle(), QStringLiteral("Analysis"));
    EXPECT_TRUE(analysisWindow_.findChildren<QDialog*>().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WaysToClose, DialogModalityTest, ::testing::ValuesIn(kWaysToClose),
                         [](const ::testing::TestParamInfo<CloseCase>& testCase) {
                             return std::string(testCase.param.how);
                         });

TEST_F(DialogModalityTest, AboutRunsOverTheMainWindow)
{
    SeenModal seen;
    CloseModalWhenUp(seen, &PressOk);
    RunResourceDialog(&mainWindow_, QStringLiteral("ABOUT"));
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.name, QStringLiteral("ABOUT"));
    EXPECT_EQ(seen.parent, &mainWindow_);
}

TEST_F(DialogModalityTest, DialogStandsAtItsPositionRelativeToTheParent)
{
    const std::unique_ptr<QDialog> dialog = BuildResourceDialog(&analysisWindow_, QStringLiteral("DIALOG_7B"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &analysisWindow_);
    const DialogUnits units = DialogUnits::ForFont(dialog->font());
    EXPECT_EQ(dialog->pos(), analysisWindow_.mapToGlobal(units.ToPixels(QPoint(19, 14))));
}

}  // namespace
}  // namespace varneth
