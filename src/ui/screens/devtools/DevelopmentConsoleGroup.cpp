#include "ui/screens/devtools/DevelopmentConsoleGroup.h"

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

bool DevelopmentConsoleGroup::TakesKeys() {
    return DeveloperConsole::Instance().IsOpen();
}

void DevelopmentConsoleGroup::OnAwake() {
    UIBase::OnAwake();
    DeveloperConsole& console = DeveloperConsole::Instance();
    console.Printed.Add(this, [this](const std::string&) { Refresh(); });
    console.OpenChanged.Add(this, &DevelopmentConsoleGroup::Show);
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
    const auto first = lines.end() - std::min<std::ptrdiff_t>(ShownLines, std::ssize(lines));
    for (auto line = first; line != lines.end(); ++line) {
        if (!text.empty()) text += '\n';
        // Servers and other players write some of it.
        text += EscapeMarkup(*line);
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
