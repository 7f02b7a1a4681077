// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which dialog each help item and the About item open, as the window modules
// declare them, against the dialog templates built in.
#include "dialogs/dialog_template.h"
#include "tests/support/shell_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace varneth::testing {
namespace {

struct CommandCase {
    int command;
    const char* resource;
};

constexpr CommandCase kHelpAndAboutCommands[] = {
    {12, "ABOUT"},
    {109, "DIALOG_1"},
    {110, "DIALOG_2"},
    {111, "DIALOG_3"},
    {112, "DIALOG_4"},
    {113, "DIALOG_5"},
    {1131, "DIALOG_5A"},
    {1132, "DIALOG_5B"},
    {114, "DIALOG_6"},
    {115, "DIALOG_7"},
    {1151, "DIALOG_7A"},
    {1152, "DIALOG_7B"},
    {116, "DIALOG_8"},
    {1161, "DIALOG_8A"},
    {1162, "DIALOG_8B"},
    {117, "DIALOG_9"},
    {118, "DIALOG_0"},
};

void PrintTo(const CommandCase& commandCase, std::ostream* out)
{
    *out << commandCase.command << " -> " << commandCase.resource;
}

// Every help item the modules declare, in their own menus and in the main
// menu, by command; a command declared with two dialogs keeps both.
std::multimap<int, QString> DeclaredHelp(const WindowKinds& kinds)
{
    std::multimap<int, QString> declared;
    for (const KindSetup* setup : kinds.Setups()) {
        for (const HelpItem& item : {setup->help, setup->mainMenuHelp}) {
            if (item.command != 0)
                declared.emplace(item.command, QString::fromLatin1(item.dialog));
        }
    }
    return declared;
}

// The one dialog `command` opens wherever it is offered; empty if none or if
// two declarations disagree.
QString DialogOf(const WindowKinds& kinds, int command)
{
    const std::multimap<int, QString> declared = DeclaredHelp(kinds);
    const auto [first, last] = declared.equal_range(command);
    QString dialog;
    for (auto it = first; it != last; ++it) {
        if (!dialog.isEmpty() && dialog != it->second)
            return {};
        dialog = it->second;
    }
    return dialog;
}

using CommandDialog = ShellTest;

class CommandDialogTest : public ShellTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandDialogTest, OpensItsDialogWhoseTemplateExists)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(DialogOf(app->Kinds(), c.command), QString::fromLatin1(c.resource));
    EXPECT_TRUE(FindDialogTemplate(QString::fromLatin1(c.resource)).has_value());
}

INSTANTIATE_TEST_SUITE_P(HelpAndAbout, CommandDialogTest, ::testing::ValuesIn(kHelpAndAboutCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& testCase) {
                             return "Command" + std::to_string(testCase.param.command);
                         });

TEST_F(CommandDialog, EveryTemplateIsOpenedByExactlyOneCommand)
{
    for (const QString& name : DialogTemplateNames()) {
        int openers = 0;
        for (const CommandCase& c : kHelpAndAboutCommands) {
            openers += QString::fromLatin1(c.resource) == name ? 1 : 0;
        }
        EXPECT_EQ(openers, 1) << name.toStdString();
    }
    EXPECT_EQ(DialogTemplateNames().size(), std::size(kHelpAndAboutCommands));
    // The modules declare no help item beyond these.
    for (const auto& [command, dialog] : DeclaredHelp(app->Kinds())) {
        EXPECT_TRUE(std::any_of(std::begin(kHelpAndAboutCommands),
                                std::end(kHelpAndAboutCommands),
                                [command](const CommandCase& c) { return c.command == command; }))
            << command;
    }
}

TEST_F(CommandDialog, OtherCommandsOpenNoDialog)
{
    for (int command : {0, 1, 11, 13, 101, 106, 108, 119, 301, 404, 601, 639, 717, 1000, 1026, 1130, 1133, 11115}) {
        EXPECT_TRUE(DialogOf(app->Kinds(), command).isEmpty()) << command;
    }
}

// "Frequency Chart Help" of the main menu and of the frequency chart open two
// different dialogs with the same caption.
TEST_F(CommandDialog, FrequencyChartHelpOfTwoMenusOpensTwoDialogsWithOneCaption)
{
    const QString mainMenuDialog = DialogOf(app->Kinds(), 113);
    const QString chartMenuDialog = DialogOf(app->Kinds(), 1132);
    ASSERT_NE(mainMenuDialog, chartMenuDialog);
    const auto mainTemplate = FindDialogTemplate(mainMenuDialog);
    const auto chartTemplate = FindDialogTemplate(chartMenuDialog);
    ASSERT_TRUE(mainTemplate && chartTemplate);
    EXPECT_EQ(mainTemplate->caption, QStringLiteral("Frequency Chart Help"));
    EXPECT_EQ(chartTemplate->caption, mainTemplate->caption);
    EXPECT_NE(mainTemplate->controls.size(), chartTemplate->controls.size());
}

}  // namespace
}  // namespace varneth::testing
