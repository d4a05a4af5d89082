#include "ui/screens/prologue/guide/PrologueGuideMaskGroup_PC.h"

#include "actors/ObjectManager.h"
#include "actors/character/CharacterBehavior.h"
#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "prologue/raptor/PrologueAIRaptor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideMaskGroup_PC, _targetShortcut, _targetShortcutLabel);

namespace {
/// The hint stands under the hole, clear of the ring around it.
constexpr float HintBelow = 112;

/// The guide file serves both interfaces and asks to "Select" a foe, which a phone does by a tap and the PC also by its
/// battle key: on the PC that mask is the "Battle" one.
std::string ShownType(const std::string& type) {
    return type == "Select" ? "Battle" : type;
}

} // namespace

void PrologueGuideMaskGroup_PC::OnAwake() {
    PrologueGuideMaskGroup::OnAwake();
    _targetShortcut->SetActive(false);
    _targetShortcutLabel->SetText(L10N::T::Format("<shortcut_box>{0}</shortcut_box> {1}",
                                                  EnumName(InputCommand::Collect), L10N::T::_("공격할 대상 고르기")));
    InputSystem::Instance()->On(InputCommand::Collect, this, &PrologueGuideMaskGroup_PC::OnClickBattleButton);
}

void PrologueGuideMaskGroup_PC::SetType(const std::string& type) {
    const std::string shown = ShownType(type);
    PrologueGuideMaskGroup::SetType(shown);
    EnableBattleButton(shown == "Battle");
}

void PrologueGuideMaskGroup_PC::EnableBattleButton(bool on) {
    _targetShortcut->SetActive(on);
    if (on) _targetShortcut->SetLocalPosition(TargetPos() - Vector3(0, HintBelow, 0));
}

void PrologueGuideMaskGroup_PC::OnClickBattleButton() {
    if (!_targetShortcut->IsActive()) return;
    CharacterBehavior* raptor = ObjectManager::FindCharacter(PrologueAIRaptor::FakeEntityId);
    if (!raptor) return;
    _targetShortcut->SetActive(false);
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(raptor->GetNode()));
}

} // namespace Tarvish
