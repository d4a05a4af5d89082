#include "ui/screens/interaction/InteractionMenuWidget_PC.h"

#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget_PC, _shortcut);

void InteractionMenuWidget_PC::UpdateShortcut() {
    if (!_shortcut) return;
    const bool shown = !Empty && Index >= 0;
    // The caption sits on a key cap of its own.
    _shortcut->GetNode()->Parent()->SetActive(shown);
    if (!shown) return;
    const auto command = static_cast<InputCommand>(static_cast<int>(InputCommand::RingMenu0) + Index % MenuCount);
    _shortcut->SetText(InputSystem::GetKeyCaption(command));
}

} // namespace Tarvish
