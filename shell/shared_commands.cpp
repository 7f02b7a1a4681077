#include "shell/shared_commands.h"

#include "analyses/random_set.h"
#include "shell/analysis_window.h"
#include "shell/analyzer_app.h"
#include "shell/dialogs/dialog_registry.h"

namespace varneth {
namespace {

// The About item and every Help item of the main menu.
void EnableMainMenuHelp(AnalysisWindow& mainWindow, bool enabled)
{
    mainWindow.EnableMenuItem(12, enabled);
    for (int command = 109; command <= 118; ++command)
        mainWindow.EnableMenuItem(command, enabled);
}

void OpenFromMainWindow(AnalysisWindow& window, int id)
{
    AppState& state = window.State();
    AnalysisWindow* main = window.App().MainWindow();
    if (state.WindowState != 0 || !main)
        return;  // one analysis window at a time
    EnableMainMenuHelp(*main, false);
    window.App().OpenWindow(KindOpenedByMainButton(id), *main);
}

void ExitProgram(AnalysisWindow& window, int)
{
    if (window.State().WindowState != 0)
        return;
    if (AnalysisWindow* main = window.App().MainWindow())
        main->CloseByExit();
}

void ShowDialog(AnalysisWindow& window, int command)
{
    window.App().RunDialog(&window, DialogResourceForCommand(command));
    // The dialog covered part of the window, which repaints when uncovered.
    window.InvalidateRect(window.Surface().rect(), true);
}

void FirstLevelExit(AnalysisWindow& window, int)
{
    AppState& state = window.State();
    AnalysisWindow* parent = window.ParentWindow();
    if (state.WindowState >= 11 || !parent)
        return;  // a second-level window is open on top
    EnableMainMenuHelp(*parent, true);
    state.WindowState = 0;
    window.CloseByExit();
}

void SecondLevelExit(AnalysisWindow& window, int)
{
    AppState& state = window.State();
    AnalysisWindow* parent = window.ParentWindow();
    if (state.WindowState < 11 || !parent)
        return;  // only the windows over a date selection have this exit
    for (int command = 301; command <= 304; ++command)
        parent->EnableMenuItem(command, true);
    for (int command = 401; command <= 404; ++command)
        parent->EnableMenuItem(command, true);
    switch (state.WindowState) {
    case 11:
        state.WindowState = 5;
        parent->EnableMenuItem(1131, true);
        break;
    case 12:
        state.WindowState = 8;
        parent->EnableMenuItem(1161, true);
        break;
    default:
        state.WindowState = 7;
        parent->EnableMenuItem(1151, true);
        break;
    }
    window.CloseByExit();
}

// After a change of TestedNumber or DrawsToTest: the windows that redraw
// parts of themselves get their internal command, the others repaint the
// chart.
void ShowSelectionChange(AnalysisWindow& window, bool patternsFollow)
{
    const int state = window.State().WindowState;
    if (patternsFollow && state == 6)
        window.SendInternalCommand(kIndicatorUpdateCommand);
    else if (state == 9)
        window.SendInternalCommand(kTableUpdateCommand);
    else
        window.InvalidateChartArea();
}

void NumberDown(AnalysisWindow& window, int)
{
    int& tested = window.State().TestedNumber;
    tested = tested <= 1 ? 39 : tested - 1;
    ShowSelectionChange(window, true);
}

void NumberUp(AnalysisWindow& window, int)
{
    int& tested = window.State().TestedNumber;
    tested = tested >= 39 ? 1 : tested + 1;
    ShowSelectionChange(window, true);
}

void SetTestedNumber(AnalysisWindow& window, int command)
{
    window.State().TestedNumber = command - 600;
    ShowSelectionChange(window, false);
}

void SetDrawsToTestFromMenu(AnalysisWindow& window, int command)
{
    window.State().DrawsToTest = command - 100;
    ShowSelectionChange(window, false);
}

void SetDrawsToTestFromButton(AnalysisWindow& window, int id)
{
    window.State().DrawsToTest = id - 716;
    window.InvalidateChartArea();
}

void GenerateRandomNumbers(AnalysisWindow& window, int)
{
    // The repaint runs after this handler, so it shows the new set.
    window.InvalidateChartArea();
    window.State().randomSet = MakeRandomSet();
}

void RouteInternalCommand(AnalysisWindow& window, int command)
{
    window.DrawNow([&window, command](DeviceContext& dc) { window.Behaviour().InternalCommand(window, command, dc); });
}

}  // namespace

void RegisterSharedCommands(CommandTable& table)
{
    table.Add(1000, 1009, OpenFromMainWindow);
    table.Add(1010, ExitProgram);
    table.Add(12, ShowDialog);
    table.Add(109, 118, ShowDialog);
    for (int command : {1131, 1132, 1151, 1152, 1161, 1162})
        table.Add(command, ShowDialog);
    table.Add(1013, FirstLevelExit);
    table.Add(1017, SecondLevelExit);
    table.Add(1015, NumberDown);
    table.Add(1016, NumberUp);
    table.Add(601, 639, SetTestedNumber);
    table.Add(101, 106, SetDrawsToTestFromMenu);
    table.Add(717, 721, SetDrawsToTestFromButton);
    table.Add(1019, GenerateRandomNumbers);
    table.Add(kShowCalendarCommand, kEntryUpdateCommand, RouteInternalCommand);
}

}  // namespace varneth
