// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The declared kinds: one declaration each, and the places of the windows
// (first level, over a date selection) read from their parent kinds.
#include "resources/command_ids.h"
#include "shell/window_modules.h"
#include "tests/support/shell_test.h"

#include <gtest/gtest.h>

#include <set>

#include <stdexcept>

namespace varneth::testing {
namespace {

constexpr ButtonSetup kExit[] = {{kFirstLevelExit, "Exit", 7, 395, 625, 40}};
// Declared for a registry of the test's own. The fields not named here, such as the main button,
// keep their defaults.
constexpr KindSetup kOverdue{.code = kOverdueChart,
                             .caption = "Overdue",
                             .menu = "MENU4",
                             .parentKind = kMainWindow,
                             .buttons = kExit,
                             .resetsDrawsToTest = true,
                             .help = {kOverdueChartHelp, "DIALOG_4"},
                             .mainMenuHelp = {}};

TEST(WindowKinds, RefusesAKindDeclaredTwiceAndOneNeverDeclared)
{
    // Starts without the built-in kinds, which is why kPatternsView counts as undeclared below.
    WindowKinds kinds;
    kinds.Add(kOverdue, MakeBehaviourFactory<KindBehaviour>());
    // The code is already taken by the line before, so even an identical declaration is refused.
    EXPECT_THROW(kinds.Add(kOverdue, MakeBehaviourFactory<KindBehaviour>()), std::logic_error);
    EXPECT_THROW(kinds.Setup(kPatternsView), std::logic_error);
    EXPECT_THROW(kinds.SetBehaviour(kPatternsView, MakeBehaviourFactory<KindBehaviour>()), std::logic_error);
    // Questions about a kind's place don't throw for an undeclared code, unlike Setup and
    // SetBehaviour: they answer false or kNoKind.
    EXPECT_FALSE(kinds.IsFirstLevel(kPatternsView));
    EXPECT_EQ(kinds.KindOpenedOver(kPatternsView), kNoKind);
}

// A kind and the answers expected for its place. Both level flags are false for the main window,
// which has no window below it, and for kNoKind.
struct PlaceCase {
    const char* name;
    int kind;
    bool firstLevel;
    bool secondLevel;
    int openedOver;  // the kind that opens over it
};

class KindPlaces : public ShellTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(KindPlaces, FollowFromTheParentKinds)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(app->Kinds().IsFirstLevel(c.kind), c.firstLevel);
    EXPECT_EQ(app->Kinds().IsSecondLevel(c.kind), c.secondLevel);
    EXPECT_EQ(app->Kinds().KindOpenedOver(c.kind), c.openedOver);
}

// Several kinds have the main window as their parent, yet KindOpenedOver gives a single one, here
// kFrequencyAnalyzer. For a date selection it gives the window opened over it, such as
// kFrequencyChart over kFrequencyChartSelect.
INSTANTIATE_TEST_SUITE_P(BuiltIn, KindPlaces,
                         ::testing::Values(PlaceCase{"Main", kMainWindow, false, false, kFrequencyAnalyzer},
                                           PlaceCase{"FrequencyAnalyzer", kFrequencyAnalyzer, true, false, kNoKind},
                                           PlaceCase{
                                               "ChartSelect", kFrequencyChartSelect, true, false, kFrequencyChart},
                                           PlaceCase{"EntrySelect", kEntrySelect, true, false, kDrawEntry},
                                           PlaceCase{"TrendSelect", kTrendSelect, true, false, kTrendGraph},
                                           PlaceCase{"Chart", kFrequencyChart, false, true, kNoKind},
                                           PlaceCase{"DrawEntry", kDrawEntry, false, true, kNoKind},
                                           PlaceCase{"NoKind", kNoKind, false, false, kNoKind}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ShellTest, EveryMainWindowButtonOpensTheKindThatNamesIt)
{
    for (int button = kMainButtonFirst; button <= kMainButtonLast; ++button) {
        const int kind = app->Kinds().KindOpenedBy(button);
        // Has to stop the test, since Setup throws for a kind that was never declared.
        ASSERT_NE(kind, kNoKind) << button;
        EXPECT_EQ(app->Kinds().Setup(kind).mainButton.id, button);
        EXPECT_TRUE(app->Kinds().IsFirstLevel(kind));
    }
    // The exit button ends the program and opens no window, so no kind may claim it.
    EXPECT_EQ(app->Kinds().KindOpenedBy(kExitProgram), kNoKind);
}

// render reaches every window by a name of its own; each first-level window
// has its button in the main window, at a place of its own.
TEST(DeclaredKinds, EveryWindowHasItsRenderNameAndEveryFirstLevelOneItsMainButton)
{
    const WindowKinds& kinds = BuiltInKinds();
    // Places in the main window taken so far; inserting one a second time reports false, which
    // exposes two buttons at the same place.
    std::set<int> places;
    for (const KindSetup* setup : kinds.Setups()) {
        // The name is looked up and printed below, so a null one must end the test here.
        ASSERT_NE(setup->render.name, nullptr) << setup->caption;
        // Compares pointers: if two kinds shared a name, the lookup would return the same setup
        // for both, and the check would fail for one of them.
        EXPECT_EQ(kinds.FindRendered(setup->render.name), setup) << setup->render.name;
        if (kinds.IsFirstLevel(setup->code)) {
            EXPECT_NE(setup->mainButton.id, 0) << setup->caption;
            EXPECT_TRUE(places.insert(setup->mainButtonPlace).second) << setup->caption;
        } else {
            // An id of 0 means no button. This branch takes the main window itself as well as the
            // second-level windows.
            EXPECT_EQ(setup->mainButton.id, 0) << setup->caption << " is not opened from the main window";
        }
    }
    EXPECT_EQ(kinds.FindRendered("DIALOG_1"), nullptr) << "a dialog is no window";
}

}  // namespace
}  // namespace varneth::testing
