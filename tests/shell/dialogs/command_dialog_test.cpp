/*
 * Checks the link between menu commands and help dialogs in both directions. One table pairs the
 * commands with resource names. Each pair is looked up through DialogResourceForCommand and
 * FindDialogTemplate, and the list of templates is then held against the same table. A new help
 * dialog therefore needs a row there as well as its template and its command.
 */
#include "shell/dialogs/dialog_registry.h"
#include "shell/dialogs/dialog_template.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

struct CommandCase {
    int command;
    const char* resource;
};

// The numbers follow no single formula: 109 to 117 open DIALOG_1 to DIALOG_9, but 118 opens
// DIALOG_0, and the lettered dialogs have four-digit commands, such as 1131 for DIALOG_5A.
constexpr CommandCase kHelpAndAboutCommands[] = {
    {12, "ABOUT"},        {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},
    {112, "DIALOG_4"},    {113, "DIALOG_5"},   {1131, "DIALOG_5A"}, {1132, "DIALOG_5B"},
    {114, "DIALOG_6"},    {115, "DIALOG_7"},   {1151, "DIALOG_7A"}, {1152, "DIALOG_7B"},
    {116, "DIALOG_8"},    {1161, "DIALOG_8A"}, {1162, "DIALOG_8B"}, {117, "DIALOG_9"},
    {118, "DIALOG_0"},
};

// Lets googletest name a failing case as "113 -> DIALOG_5" instead of printing its bytes.
void PrintTo(const CommandCase& commandCase, std::ostream* out)
{
    *out << commandCase.command << " -> " << commandCase.resource;
}

class CommandDialogTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandDialogTest, OpensItsDialogWhoseTemplateExists)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(DialogResourceForCommand(c.command), QString::fromLatin1(c.resource));
    EXPECT_TRUE(FindDialogTemplate(QString::fromLatin1(c.resource)).has_value());
}

INSTANTIATE_TEST_SUITE_P(HelpAndAbout, CommandDialogTest, ::testing::ValuesIn(kHelpAndAboutCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& testCase) {
                             return "Command" + std::to_string(testCase.param.command);
                         });

TEST(CommandDialog, EveryTemplateIsOpenedByExactlyOneCommand)
{
    for (const QString& name : DialogTemplateNames()) {
        int openers = 0;
        for (const CommandCase& c : kHelpAndAboutCommands) {
            openers += QString::fromLatin1(c.resource) == name ? 1 : 0;
        }
        // Zero means a template no command reaches, and two means a resource listed twice.
        EXPECT_EQ(openers, 1) << name.toStdString();
    }
    // The loop sees only existing templates. Equal sizes also rule out a row whose template is
    // missing.
    EXPECT_EQ(DialogTemplateNames().size(), std::size(kHelpAndAboutCommands));
}

TEST(CommandDialog, OtherCommandsOpenNoDialog)
{
    // Includes the direct neighbours of valid commands, such as 11 and 13 around 12, or 1130 and
    // 1133 around 1131 and 1132, where a range taken too wide would show.
    for (int command : {0, 1, 11, 13, 101, 106, 108, 119, 301, 404, 601, 639, 717, 1000, 1026, 1130, 1133, 11115}) {
        EXPECT_TRUE(DialogResourceForCommand(command).isEmpty()) << command;
    }
}

// "Frequency Chart Help" of the main menu and of the frequency chart open two
// different dialogs with the same caption.
TEST(CommandDialog, FrequencyChartHelpOfTwoMenusOpensTwoDialogsWithOneCaption)
{
    const QString mainMenuDialog = DialogResourceForCommand(113);
    const QString chartMenuDialog = DialogResourceForCommand(1132);
    ASSERT_NE(mainMenuDialog, chartMenuDialog);
    const auto mainTemplate = FindDialogTemplate(mainMenuDialog);
    const auto chartTemplate = FindDialogTemplate(chartMenuDialog);
    ASSERT_TRUE(mainTemplate && chartTemplate);
    EXPECT_EQ(mainTemplate->caption, QStringLiteral("Frequency Chart Help"));
    EXPECT_EQ(chartTemplate->caption, mainTemplate->caption);
    // Different numbers of controls show that the two names do not lead to the same content.
    EXPECT_NE(mainTemplate->controls.size(), chartTemplate->controls.size());
}

}  // namespace
}  // namespace varneth
