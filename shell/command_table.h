#pragma once

#include <functional>
#include <map>

namespace varneth {

class AnalysisWindow;

// Serves one command in the window that received it; the handler decides by
// WindowState what the command means there.
using CommandHandler = std::function<void(AnalysisWindow& window, int command)>;

// The one table of every button id, menu command and internal command of
// every window, keyed by number.
class CommandTable {
public:
    // Serves the commands first..last with `handler`. Each number has one
    // handler: registering a number twice is a programming error and throws
    // std::logic_error, so two modules cannot silently fight over an id.
    void Add(int first, int last, CommandHandler handler);
    void Add(int command, CommandHandler handler) { Add(command, command, std::move(handler)); }

    // The handler of `command`, or nullptr when the table has none.
    const CommandHandler* Find(int command) const;

private:
    std::map<int, CommandHandler> handlers_;
};

}  // namespace varneth
