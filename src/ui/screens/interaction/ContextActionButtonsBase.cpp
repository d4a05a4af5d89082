/*
 * Keeps a fixed set of buttons, one for each slot position, and lays a list of actions over them
 * in order. Cool-downs live in a table of their own, keyed by action and argument, so an action
 * that leaves the row and comes back, perhaps in another slot, picks up its remaining time. Button
 * events are passed on as the row's own. The PC row also ties each shown slot to a key command,
 * and its key handler drives the button as a pointer would.
 */
#include "ui/screens/interaction/ContextActionButtonsBase.h"

#include "actors/control/PlayerController.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ContextActionButtonsBase, _actionSlotPositions, _actionButtonBase);
DEFINE_COMPONENT(ContextActionButtons);
DEFINE_COMPONENT(ContextActionButtons_PC);

void ContextActionButtonsBase::OnStart() {
    Init();
}

void ContextActionButtonsBase::Init() {
    // Both OnStart and SetActions come here, whichever is first; the flag keeps a second call from
    // cloning the buttons again.
    if (std::exchange(_isInit, true)) return;
    _actionButtonBase->GetNode()->SetActive(false);
    for (const Vector3& slot : _actionSlotPositions) {
        Node* clone = TesselTools::AddChild(_actionButtonBase->GetNode()->Parent(), _actionButtonBase->GetNode());
        auto* button = clone->Get<ContextActionButtonBase>();
        // Menu is read at the time of the click, so a button reused for another action reports the
        // one it holds now.
        button->ClickedButton.Add(this, [this](ContextActionButtonBase& pressed) { MenuClicked.Raise(pressed.Menu); });
        button->PressedButton.Add(this, [this](ContextActionButtonBase& it, bool on) { MenuPressed.Raise(it, on); });
        button->HoveredButton.Add(this, [this](ContextActionButtonBase& it, bool on) { MenuHovered.Raise(it, on); });
        clone->SetLocalPosition(slot);
        clone->SetActive(false);
        _actionButtons.emplace_back(button);
    }
}

void ContextActionButtonsBase::OnUpdate() {
    for (const auto& button : _actionButtons) {
        if (button) button->UpdateRoutine();
    }
}

void ContextActionButtonsBase::SetActions(const std::vector<InteractionMenuData>& actions) {
    Init();
    const size_t shown = std::min(actions.size(), _actionButtons.size());
    for (size_t index = 0; index < _actionButtons.size(); ++index) {
        ContextActionButtonBase& button = *_actionButtons[index];
        if (index >= shown) {
            button.Hide();
            continue;
        }
        const InteractionMenuData& action = actions[index];
        // Show comes before SetCooltime because it resets the button to Normal. The cool-down is
        // looked up anew since the slot may hold another action than before; passing zeros clears
        // what the last one left.
        button.Show(action);
        const int cooling = ActionCooltimeIndexOf(action.Action, action.Id);
        if (cooling >= 0)
            button.SetCooltime(_cooltimes[cooling].Since, _cooltimes[cooling].Until);
        else
            button.SetCooltime(0, 0);
    }
}

int ContextActionButtonsBase::ActionCooltimeIndexOf(Interaction key, const std::string& argument) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Purged before the search, so the index returned fits the list as it now stands: with the
    // first of three entries run out, the third is found at 1. The next call may shift it again.
    std::erase_if(_cooltimes, [now](const CooltimeStruct& cooltime) { return cooltime.Until < now; });
    const auto found = std::ranges::find_if(_cooltimes, [&](const CooltimeStruct& cooltime) {
        return cooltime.Key == key && cooltime.Argument == argument;
    });
    return found == _cooltimes.end() ? -1 : static_cast<int>(found - _cooltimes.begin());
}

void ContextActionButtonsBase::SetActionCooltime(Interaction key, const std::string& argument, double since,
                                                 double until) {
    const int index = ActionCooltimeIndexOf(key, argument);
    // An end still ahead replaces the entry or adds one, which keeps a single entry for each
    // action and argument. An end already reached, or the 0 from ClearActionCooltime, removes it.
    if (until > Connections::Frontend().GetPredictedServerTime()) {
        const CooltimeStruct entry{key, argument, since, until};
        if (index >= 0)
            _cooltimes[index] = entry;
        else
            _cooltimes.push_back(entry);
    } else if (index >= 0) {
        _cooltimes.erase(_cooltimes.begin() + index);
    }
    for (const auto& button : _actionButtons) {
        if (button && button->Menu.IsEqualKey(key, argument)) button->SetCooltime(since, until);
    }
}

ContextActionButtonBase* ContextActionButtonsBase::GetActionButton(Interaction key) const {
    const int index = GetActionButtonIndex(key);
    return index >= 0 ? _actionButtons[index].Get() : nullptr;
}

// Matches the action alone, not its argument, so the first of several wins. A hidden button keeps
// its last Menu and can match too.
int ContextActionButtonsBase::GetActionButtonIndex(Interaction key) const {
    const auto found =
        std::ranges::find_if(_actionButtons, [&](const auto& button) { return button && button->Menu.Action == key; });
    return found == _actionButtons.end() ? -1 : static_cast<int>(found - _actionButtons.begin());
}

void ContextActionButtons::OnStart() {
    ContextActionButtonsBase::OnStart();
    InteractionSystem::Instance()->RegisterContextActionFinder(
        {this, [](std::vector<InteractionMenuData>& result) {
             if (PlayerController::HasInstance() && PlayerController::Instance()->CanTryJump())
                 result.emplace_back(InteractionData::Interaction::Dash);
         }});
}

void ContextActionButtons_PC::SetActions(const std::vector<InteractionMenuData>& actions) {
    ContextActionButtonsBase::SetActions(actions);
    InputSystem& input = *InputSystem::Instance();
    const int first = static_cast<int>(InputCommand::ContextAction0);
    // Every key is released before the shown slots are bound again. Otherwise a slot that has gone
    // would keep its key, and one that stays would be bound twice.
    for (int slot = 0; slot < MaxActionCount; ++slot)
        input.Off(static_cast<InputCommand>(first + slot), this, &ContextActionButtons_PC::OnDoContextAction);
    // The smallest of the three limits counts: 10 actions with 8 keys and 6 buttons bind 6.
    const int shown =
        std::min<int>({static_cast<int>(actions.size()), MaxActionCount, static_cast<int>(_actionButtons.size())});
    CentreShown(shown);
    for (int slot = 0; slot < shown; ++slot) {
        const auto command = static_cast<InputCommand>(first + slot);
        if (auto* button = dynamic_cast<ContextActionButton_PC*>(_actionButtons[slot].Get()))
            button->SetShortcut(InputSystem::GetKeyCaption(command));
        input.On(command, this, &ContextActionButtons_PC::OnDoContextAction);
    }
}

void ContextActionButtons_PC::CentreShown(int shown) {
    if (shown < 1 || static_cast<int>(_actionSlotPositions.size()) < shown) return;
    // The slots run left to right in the order of their keys; the row stands centred on what it shows, so that a
    // button that goes leaves no gap at either end.
    const float middle = (_actionSlotPositions.front().x + _actionSlotPositions[shown - 1].x) / 2;
    // Worked out from the configured positions, not the current ones, so repeated calls don't
    // drift. With slots at x 0, 100 and 200 and two shown, the middle is 50 and the buttons stand
    // at -50 and 50.
    for (int slot = 0; slot < shown; ++slot)
        _actionButtons[slot]->GetNode()->SetLocalPosition(_actionSlotPositions[slot] - Vector3(middle, 0, 0));
}

void ContextActionButtons_PC::OnDoContextAction(const InputCommandMessage& message) {
    // The commands are taken to be numbered in a row, so ContextAction2 means slot 2.
    const int slot = static_cast<int>(message.Command) - static_cast<int>(InputCommand::ContextAction0);
    if (slot < 0 || slot >= static_cast<int>(_actionButtons.size())) return;
    ContextActionButtonBase& button = *_actionButtons[slot];
    if (message.CurrentTrigger == InputTrigger::Down) {
        button.SetState(Selectable::State::Pressed);
        button.OnPress(true);
    } else if (message.CurrentTrigger == InputTrigger::Up) {
        button.SetState(Selectable::State::Normal);
        button.OnPress(false);
        // The key's release counts as the click and goes straight to the row's event, not through
        // the button's OnClick.
        MenuClicked.Raise(button.Menu);
    }
}

} // namespace Tarvish
