// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_registry.h"
#include "dialogs/dialog_template.h"
#include "tests/support/gui_application.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace varneth {
namespace {

// Where a label's word-wrapped text actually lies, in dialog coordinates.
QRect WrappedTextRect(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, label.width(), 100000), int(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.translated(label.pos());
}

class DialogLayoutTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        testing::EnsureApplication();
        dialog_ = BuildResourceDialog(nullptr, GetParam());
        ASSERT_NE(dialog_, nullptr);
        for (QLabel* label : dialog_->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts_.push_back(label);
            }
        }
        ASSERT_FALSE(texts_.empty());
    }

    std::unique_ptr<QDialog> dialog_;
    std::vector<QLabel*> texts_;
};

// A text that needs more lines or more width than its box gives would be cut off.
TEST_P(DialogLayoutTest, EveryTextFitsItsBox)
{
    for (const QLabel* label : texts_) {
        const QRect text = WrappedTextRect(*label);
        EXPECT_TRUE(label->geometry().contains(text))
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" needs " << text.width()
            << "x" << text.height() << ", box " << label->width() << "x" << label->height();
    }
}

TEST_P(DialogLayoutTest, TextsAndButtonLieInsideTheDialog)
{
    const QRect client = dialog_->rect();
    for (const QLabel* label : texts_) {
        EXPECT_TRUE(client.contains(WrappedTextRect(*label))) << label->objectName().toStdString();
    }
    const auto* ok = dialog_->findChild<QPushButton*>(QStringLiteral("id-1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(client.contains(ok->geometry()));
}

TEST_P(DialogLayoutTest, TextsDoNotOverlapEachOther)
{
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        for (std::size_t j = i + 1; j < texts_.size(); ++j) {
            EXPECT_FALSE(WrappedTextRect(*texts_[i]).intersects(WrappedTextRect(*texts_[j])))
                << texts_[i]->objectName().toStdString() << " and " << texts_[j]->objectName().toStdString();
        }
    }
}

TEST_P(DialogLayoutTest, RendersAtItsClientSize)
{
    const QImage image = RenderDialog(GetParam());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / image.devicePixelRatio(), dialog_->size());
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, DialogLayoutTest, ::testing::ValuesIn(DialogTemplateNames()),
                         [](const ::testing::TestParamInfo<QString>& testCase) {
                             return testCase.param.toStdString();
                         });

}  // namespace
}  // namespace varneth
