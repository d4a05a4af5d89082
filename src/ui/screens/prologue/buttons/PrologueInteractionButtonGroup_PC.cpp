/*
 * Shows a cloned label for each object the base class offers and moves it every frame to the
 * object's place on the screen. Buttons live in a pool that only grows, and _activeList holds the
 * pool indices of those now on offer. SetInteractionButtons rebuilds that list, OnLateUpdate then
 * decides which of the listed buttons are visible and which show the key hint, and the collect key
 * acts on what the last such pass left showing.
 */
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroup_PC.h"

#include "actors/SelectableObject.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueInteractionButtonGroup_PC, _baseObject, _shortcutDisplayRange);

namespace {

/// The label floats over the prop.
constexpr float LabelLift = 60;

} // namespace

void PrologueInteractionButtonGroup_PC::OnStart() {
    PrologueInteractionButtonGroupBase::OnStart();
    _baseObject->SetActive(false);
    InputSystem::Instance()->On(InputCommand::Collect, this, &PrologueInteractionButtonGroup_PC::OnClickCollectKey);
    // A finished move drops at once what is now too far and looks for what has come near, without
    // waiting for the timed search.
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.Add(this, [this] { Refresh(false); });
}

// Goes through the active list alone, so a pooled button whose object is no longer offered is not
// found.
Node* PrologueInteractionButtonGroup_PC::ButtonOf(const Node& object) const {
    for (std::size_t index : _activeList)
        if (_buttonPool[index].Object->Target() == &object) return _buttonPool[index].View.Get();
    return nullptr;
}

// Finds the button by target node, because a reset makes a new InteractionObject for the same
// node; the button takes over the new one. The reference holds only until the next call, which may
// grow the pool and move its buttons.
PrologueInteractionButtonGroup_PC::Button&
PrologueInteractionButtonGroup_PC::ButtonFor(const std::shared_ptr<InteractionObject>& object) {
    for (Button& button : _buttonPool) {
        if (button.Object->Target() == object->Target()) {
            button.Object = object;
            return button;
        }
    }
    Node* view = _baseObject->Clone(_baseObject->Parent());
    Button& button = _buttonPool.emplace_back(Button{view, object});
    button.IsPrologueCharacter = object->ObjectType == InteractionObject::Type::PrologueSelectCharacter;
    view->Find("Character")->SetActive(button.IsPrologueCharacter);
    view->Find("Prop")->SetActive(!button.IsPrologueCharacter);
    if (const auto* prop = object->GetTargetComponent<SelectableObject>())
        view->Find("Prop/Name")->Get<UILabel>()->SetText(prop->GetName());
    // The click handlers keep the index and not a reference, which would dangle once the pool
    // grows. Buttons are never removed or reordered, so the index stays right.
    const std::size_t index = _buttonPool.size() - 1;
    for (const char* part : {"Character", "Prop"}) {
        PointerEvents::Get(view->Find(part))->Clicked.Add(this, [this, index](Node*) {
            const Button& clicked = _buttonPool[index];
            if (clicked.View->IsActive()) OnTouchInteractionObject(clicked.Object);
        });
    }
    return button;
}

void PrologueInteractionButtonGroup_PC::SetInteractionButtons(const Objects& objects) {
    for (std::size_t index : _activeList) _buttonPool[index].View->SetActive(false);
    _activeList.clear();
    for (const auto& object : objects) {
        Button& button = ButtonFor(object);
        button.View->SetActive(true);
        _activeList.push_back(static_cast<std::size_t>(&button - _buttonPool.data()));
    }
}

void PrologueInteractionButtonGroup_PC::OnLateUpdate() {
    const bool targeting = InteractionSystem::Instance()->Target() != nullptr;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    for (std::size_t index : _activeList) {
        Button& button = _buttonPool[index];
        // A hidden button stays in the active list and so returns by itself once the target is
        // cleared. An invalid object is left here, before its target's position is read.
        button.View->SetActive(!targeting && button.Object->IsValid());
        if (!button.View->IsActiveSelf()) continue;
        Vector3 point = button.Object->Target()->Position();
        // Over a passenger the label follows the head sideways, but its height comes from the
        // target: with the target at 100 it floats at 220, however the head moves up or down.
        if (button.IsPrologueCharacter && button.Object->CharacterTarget) {
            if (Node* head = button.Object->CharacterTarget->GetBodyPartTransform(Shared::Battle::BodyPart::Head, true))
                point = {head->Position().x, point.y + LabelLift * 2, head->Position().z};
        } else {
            point.y += LabelLift;
        }
        Vector3 at = MainCamera::WorldToTesselPos(point, _baseObject->Parent());
        at.z = 0;
        button.View->SetLocalPosition(at);
        // The distance runs to the lifted point, so height counts. With the player level with the
        // prop and 240 away, it is about 247 and the hint shows; at 245 it is about 253 and it
        // does not.
        const bool near = !button.IsPrologueCharacter && player &&
                          glm::length(player->GetNode()->Position() - point) < _shortcutDisplayRange;
        button.View->Find("Prop/Shortcut")->SetActive(near);
    }
}

// Needs both the label and its hint to be showing. While something is the target OnLateUpdate
// hides the labels, so the key then picks nothing.
void PrologueInteractionButtonGroup_PC::OnClickCollectKey(const InputCommandMessage&) {
    for (std::size_t index : _activeList) {
        const Button& button = _buttonPool[index];
        if (!button.View->IsActive() || button.IsPrologueCharacter) continue;
        if (!button.View->Find("Prop/Shortcut")->IsActiveSelf()) continue;
        InteractionSystem::Instance()->SetInteractionTarget(*button.Object);
    }
}

} // namespace Tarvish
