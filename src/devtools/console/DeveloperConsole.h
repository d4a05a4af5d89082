// The developer console of debug builds: commands registered by name, the lines printed so far, and whether its
// window is open. The window (DevelopmentConsoleGroup) shows the lines and hands typed lines to Execute.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Development {

class DeveloperConsole {
public:
    /// Older lines are dropped.
    static constexpr std::size_t KeptLines = 300;

    /// Gets the argument text of the line, everything after the command's name.
    using Command = Callback<void(const std::string& arguments)>;

    static DeveloperConsole& Instance();

    /// A later registration of the same name replaces the earlier one.
    void Register(const std::string& name, Command command);
    /// Runs one typed line: its first word names the command, the rest is its argument text. An unknown command, or
    /// one that lapsed with its owner, is reported in the console.
    bool Execute(std::string_view line);
    std::vector<std::string> CommandNames() const;

    void Print(std::string line);
    /// A line that is markup already, its texts escaped, such as the log's coloured lines.
    void PrintMarkup(std::string line);
    const std::deque<std::string>& Lines() const { return _lines; }
    /// Whether the line at `index` of `Lines` is markup rather than plain text.
    bool IsMarkup(std::size_t index) const { return _isMarkup[index]; }
    void Clear() {
        _lines.clear();
        _isMarkup.clear();
    }
    /// Raised with each printed line.
    Event<const std::string&> Printed;

    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open);
    Event<bool> OpenChanged;

private:
    struct Entry {
        std::string Name;
        Command Run;
    };
    std::vector<Entry> _commands;
    void Add(std::string line, bool isMarkup);

    std::deque<std::string> _lines;
    std::deque<bool> _isMarkup;
    bool _isOpen = false;
};

} // namespace Tarvish::Development
