/*
 * Adds the keyboard to the placement screen: the base start runs first, then the key captions are
 * filled in and handlers for confirm, rotate and back are registered. They are registered once, at
 * the start and not at each opening, so each asks IsOpened() before it acts.
 */
#include "ui/screens/building/BuildGridGroup_PC.h"

#include "core/text/L10N.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(BuildGridGroup_PC, _confirmKey, _rotateKey, _cancelKey);

void BuildGridGroup_PC::OnStart() {
    BuildGridGroupBase::OnStart();
    _commentTitle = L10N::T::_(_commentTitle);
    _confirmKey->SetText(InputSystem::GetKeyCaption(InputCommand::BuildGridActionOK, InputLayer::BuildGridUI));
    _rotateKey->SetText(InputSystem::GetKeyCaption(InputCommand::BuildGridActionRotation, InputLayer::BuildGridUI));
    _cancelKey->SetText(InputSystem::GetKeyCaption(InputCommand::Back, InputLayer::None));

    auto& input = *InputSystem::Instance();
    input.Keyboard->ClaimLayer(InputLayer::BuildGridUI, {this, [this] { return IsOpened(); }});
    input.On(InputCommand::BuildGridActionOK, this, [this] {
        // The key does not pass through the button, so the button's disabled state has to be asked
        // for here; without that the key would confirm while the button refuses.
        if (IsOpened() && !_confirmGridSelectionButton->IsDisabled()) ConfirmGridSelection_OnClick();
    });
    input.On(InputCommand::BuildGridActionRotation, this, [this] {
        if (IsOpened()) RotatePreview_OnClick();
    });
    // Before the screen manager's own, which would close whatever lies under this screen too.
    input.On(
        InputCommand::Back, this,
        [this] {
            if (!IsOpened()) return;
            Close();
            InputSystem::Instance()->StopPropagation();
        },
        InputSystem::Priority::Higher);
}

} // namespace Tarvish
