// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/report/render_command.h"

#include <array>

namespace varneth::report {
namespace {

// Declares the render command: its argument, its options and the texts that describe them. The
// functions that do the work are passed in by the caller, so this code needs nothing that draws.
// The tables have static lifetime and outlive any command built from them.
constexpr std::array kRenderArguments{
    CommandArgument{"WINDOW", "the window (main, frequency, ...) or a help or about dialog's resource name (DIALOG_1)"},
};

// A window refuses an option it has no use for; --out and --scale every picture takes.
constexpr std::array kRenderOptions{
    CommandOption{"number", "N", "the tested number, 1 to 39"},
    CommandOption{"span", "S", "the span of the open window: 200, 100, 50, 25, 10, or all where it has it"},
    CommandOption{"select", "I", "the draw selected in the date selection the window opens from"},
    CommandOption{"seed", "S", "the clock's seed of the random set, so that the picture repeats"},
    CommandOption{"click", "X,Y", "a left click at client coordinates X,Y before the picture is taken", false, true},
    CommandOption{"scale", "1|2|3", "the device pixel ratio the picture is drawn at; 1 unless given"},
    CommandOption{"out", "FILE.png", "the PNG file to write", true},
};

}  // namespace

// A new option needs an entry in the table above and one in kOptionNames of command_render.cpp,
// where ParseRequest looks up the names to read their values.
ReportCommand RenderCommand(int (*run)(ReportContext&), int (*handOver)(), QString (*windowsHelp)())
{
    // The values are matched by position, so their order has to follow ReportCommand.
    return {"render",
            "Writes the client area of a window as the user sees it, or a dialog, to a PNG file.",
            kRenderArguments,
            kRenderOptions,
            run,
            true,
            handOver,
            windowsHelp};
}

}  // namespace varneth::report
