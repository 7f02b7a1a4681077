#include "shell/command_table.h"

#include <stdexcept>
#include <string>

namespace varneth {

void CommandTable::Add(int first, int last, CommandHandler handler)
{
    for (int command = first; command <= last; ++command) {
        if (!handlers_.emplace(command, handler).second)
            throw std::logic_error("command " + std::to_string(command) + " registered twice");
    }
}

const CommandHandler* CommandTable::Find(int command) const
{
    const auto found = handlers_.find(command);
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace varneth
