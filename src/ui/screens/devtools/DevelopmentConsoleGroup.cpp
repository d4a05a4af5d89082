#include "ui/screens/devtools/DevelopmentConsoleGroup.h"

#include "app/errors/ErrorReporter.h"
#include "core/text/Strings.h"
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DevelopmentConsoleGroup, _lines, _input, _window);

using Development::DeveloperConsole;

namespace {

/// The log's colour tags, in the names that the labels know.
constexpr std::pair<std::string_view, std::string_view> LogColours[] = {
    {"<color=red>", "[c=ui_light_red]"}, {"<color=yellow>", "[c=ui_yellow]"}, {"</color>", "[-]"}};

/// A markup line of the console as the label shows it. Its texts are escaped, so that no tag of them matches.
std::string Shown(std::string line) {
    for (const auto& [tag, shown] : LogColours) line = Strings::Replace(line, tag, shown);
    return line;
}

} // namespace

bool DevelopmentConsoleGroup::TakesKeys() {
    return DeveloperConsole::Instance().IsOpen();
}

void DevelopmentConsoleGroup::OnAwake() {
    UIBase::OnAwake();
    DeveloperConsole& console = DeveloperConsole::Instance();
    console.Printed.Add(this, [this](const std::string&) { Refresh(); });
    console.OpenChanged.Add(this, &DevelopmentConsoleGroup::Show);
    // What the game logs while the console is there.
    ErrorReporter::ConsoleLine.Add(this,
                                   [](const std::string& line) { DeveloperConsole::Instance().PrintMarkup(line); });
    _input->OnSubmit.Add(this, &DevelopmentConsoleGroup::Submit);
    EventCamera::Pressed.Add(this, [this](Node* node, bool down) {
        _holdsPointer = down && node && _window->IsActive() && node->IsUnder(_window.Get());
    });
}

void DevelopmentConsoleGroup::OnStart() {
    UIBase::OnStart();
    // The commands register themselves when they start: make sure they are there before anything is typed.
    Development::Commands::Instance();
    Show(DeveloperConsole::Instance().IsOpen());
}

void DevelopmentConsoleGroup::OnDestroy() {
    // A console left open would keep the next scene's keys from the game.
    DeveloperConsole::Instance().SetOpen(false);
    _holdsPointer = false;
    UIBase::OnDestroy();
}

void DevelopmentConsoleGroup::Show(bool open) {
    _window->SetActive(open);
    if (!open) return _input->RemoveFocus();
    Refresh();
    _input->SetSelected(true);
}

void DevelopmentConsoleGroup::Refresh() {
    if (!_window->IsActive()) return;
    const auto& lines = DeveloperConsole::Instance().Lines();
    std::string text;
    const DeveloperConsole& console = DeveloperConsole::Instance();
    const std::size_t first = lines.size() - std::min<std::size_t>(ShownLines, lines.size());
    for (std::size_t index = first; index < lines.size(); ++index) {
        if (!text.empty()) text += '\n';
        // Servers and other players write some of it.
        text += console.IsMarkup(index) ? Shown(lines[index]) : EscapeMarkup(lines[index]);
    }
    _lines->SetText(text);
}

void DevelopmentConsoleGroup::Submit() {
    const std::string line = _input->GetValue();
    _input->SetValue("", false);
    DeveloperConsole::Instance().Execute(line);
    if (DeveloperConsole::Instance().IsOpen()) _input->SetSelected(true);
}

} // namespace Tarvish
