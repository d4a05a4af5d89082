/*
 * Runs typed lines against a list of named commands and keeps the latest printed output. Execute
 * looks up the first word among the entries that Register filled and echoes the line before the
 * command prints anything. Both print methods end in Add, which stores the line and then raises
 * Printed.
 */
#include "devtools/console/DeveloperConsole.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish::Development {

DeveloperConsole& DeveloperConsole::Instance() {
    static DeveloperConsole console;
    return console;
}

void DeveloperConsole::Register(const std::string& name, Command command) {
    const auto known = std::ranges::find(_commands, name, &Entry::Name);
    if (known != _commands.end())
        known->Run = std::move(command);
    else
        _commands.push_back({name, std::move(command)});
}

bool DeveloperConsole::Execute(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) return false;
    // Clamped to the size, because substr throws on npos: "help" gives the name "help" and an
    // empty argument text.
    const std::size_t blank = std::min(text.find_first_of(" \t"), text.size());
    const std::string name(text.substr(0, blank));
    const auto known = std::ranges::find(_commands, name, &Entry::Name);
    if (known == _commands.end() || !known->Run) {
        Print(Concat("Unknown command: ", name));
        return false;
    }
    Print(Concat("> ", text));
    // A copy: the command may register others.
    const Command run = known->Run;
    run(std::string(Trimmed(text.substr(blank))));
    return true;
}

std::vector<std::string> DeveloperConsole::CommandNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _commands) {
        if (entry.Run) names.push_back(entry.Name);
    }
    return names;
}

void DeveloperConsole::Print(std::string line) {
    Add(std::move(line), false);
}

void DeveloperConsole::PrintMarkup(std::string line) {
    Add(std::move(line), true);
}

void DeveloperConsole::Add(std::string line, bool isMarkup) {
    _lines.push_back(std::move(line));
    _isMarkup.push_back(isMarkup);
    // Both deques must grow and shrink together, since IsMarkup takes an index of Lines. Trimming
    // comes before the event, so a listener finds at most KeptLines lines.
    if (_lines.size() > KeptLines) {
        _lines.pop_front();
        _isMarkup.pop_front();
    }
    Printed.Raise(_lines.back());
}

void DeveloperConsole::SetOpen(bool open) {
    // The new state is stored before the event, and setting the same state again raises nothing.
    if (std::exchange(_isOpen, open) != open) OpenChanged.Raise(open);
}

} // namespace Tarvish::Development
