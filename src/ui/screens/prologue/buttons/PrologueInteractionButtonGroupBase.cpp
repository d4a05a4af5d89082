/*
 * Keeps the list of objects on offer and hands it to the layout through SetInteractionButtons,
 * which shows the buttons. The timed search only adds to that list; Refresh and Clear take objects
 * out. ShowKey searches at once when the buttons become allowed, and empties the list and stops
 * the timer when they cease to be. A touch goes out to InteractionSystem and the choice comes back
 * through InteractionTargetSelected, so _selectedTarget follows the system and not the touch
 * itself.
 */
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"

#include "actors/SelectableObject.h"
#include "core/scene/LayerHelper.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionSystem.h"
#include "prologue/PrologueManager.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueInteractionButtonGroupBase, _interactionSearchDistance);

namespace {

PrologueInteractionButtonGroupBase* Screen() {
    return UIManager::FindScript<PrologueInteractionButtonGroupBase>();
}

// Trades an object for the node of the trigger above it, so the button belongs to the trigger and
// not to the part that was found. An object under no such trigger gives null.
Node* PassengerFilter(Node* object) {
    return object && object->GetInParents<TriggerPrologueSelectCharacter>()
               ? object->GetInParents<TriggerPrologueSelectCharacter>()->GetNode()
               : nullptr;
}

Node* PropFilter(Node* object) {
    return SelectableObject::FindSelectable(object);
}

} // namespace

void PrologueInteractionButtonGroupBase::ShowInteractionButton(const std::string& key, bool show) {
    if (auto* screen = Screen()) screen->ShowKey(key, show);
}

void PrologueInteractionButtonGroupBase::HideInteractionButton() {
    if (auto* screen = Screen()) screen->_interactionButtonHideFlag = true;
}

void PrologueInteractionButtonGroupBase::RefreshInteractions(bool reset) {
    if (auto* screen = Screen()) screen->Refresh(reset);
}

void PrologueInteractionButtonGroupBase::ClearInteractions() {
    if (auto* screen = Screen()) screen->Clear();
}

void PrologueInteractionButtonGroupBase::OnStart() {
    UIBase::OnStart();
    if (auto* visibility = GetNode()->Get<VisibleController>())
        visibility->Changed.Add(this, [this](bool visible) { ShowKey("Visible", visible); });
    InteractionSystem::Instance()->InteractionTargetSelected.Add(this,
                                                                 &PrologueInteractionButtonGroupBase::OnTargetSelected);
    if (BlurController::HasInstance())
        BlurController::Instance()->BlurStateChanged.Add(
            this, [this](BlurController::Mask mask) { ShowKey("Blur", mask == BlurController::Mask::None); });
    // The key is held before its lifting is registered, so a callback run at once would still find
    // it. Lifting it starts the first search, unless another key is held by then.
    ShowKey("Loading", false);
    UIManager::OnLoadingCurtainHidden({this, [this] { ShowKey("Loading", true); }});
}

// A key set twice is held once, and one lift frees it. A lift also drops the flag set by
// HideInteractionButton, even if its key was not held. With "Blur" and "Visible" both held,
// lifting "Blur" changes nothing yet; lifting "Visible" then searches.
void PrologueInteractionButtonGroupBase::ShowKey(const std::string& key, bool show) {
    const bool wasVisible = IsInteractionButtonVisible();
    const auto held = std::ranges::find(_interactionButtonHideList, key);
    if (held == _interactionButtonHideList.end() && !show) _interactionButtonHideList.push_back(key);
    if (held != _interactionButtonHideList.end() && show) _interactionButtonHideList.erase(held);
    if (show) _interactionButtonHideFlag = false;
    const bool visible = IsInteractionButtonVisible();
    if (visible == wasVisible) return;
    if (visible) return SearchInteractionObjects();
    Clear();
    // Clear has just put the next search two seconds ahead. Zero, which OnUpdate takes for no
    // search, must therefore be set after it.
    _interactionTargetSearchAt = 0;
}

void PrologueInteractionButtonGroupBase::OnUpdate() {
    if (_interactionTargetSearchAt > 0 && Time::Now() >= _interactionTargetSearchAt) SearchInteractionObjects();
}

void PrologueInteractionButtonGroupBase::SearchInteractionObjects() {
    _interactionTargetSearchAt = Time::Now() + InteractionTargetSearchPeriod;
    std::vector<Node*> candidates;
    const bool choosing = PrologueManager::HasInstance() &&
                          PrologueManager::Instance()->CurrentState() == PrologueManager::State::CharacterSelect;
    // Props win over passengers: the passengers are looked for only while CanInteraction is off.
    // With neither, no candidate is added and the list is handed on as it stands.
    if (CanInteraction)
        InteractionSystem::GetNearObjectsInternal(candidates, LayerHelper::DefaultMask(), SearchRadius, PropFilter);
    else if (choosing)
        InteractionSystem::GetNearObjectsInternal(candidates, LayerHelper::DefaultMask(), SearchRadius,
                                                  PassengerFilter);
    for (Node* candidate : candidates) AddInteractionObject(*candidate, _interactionSearchDistance);
    SetInteractionButtons(_objects);
}

// The search reaches 800 but the limit decides: at the default 600, a prop 700 away is found and
// turned down. A limit of zero or less lets in an object at any distance. The limit stays with the
// object, since Refresh measures against it later.
bool PrologueInteractionButtonGroupBase::AddInteractionObject(Node& object, float limitDistance) {
    if (limitDistance > 0 && InteractionObject::GetDistance(&object) > limitDistance) return false;
    if (std::ranges::any_of(_objects, [&object](const auto& offered) { return offered->Target() == &object; }))
        return false;
    auto offered = std::make_shared<InteractionObject>(&object);
    offered->LimitDistance = limitDistance;
    _objects.push_back(std::move(offered));
    return true;
}

// Without a reset, objects still valid and within their own limit keep their entries, and the
// search then adds what is newly near.
void PrologueInteractionButtonGroupBase::Refresh(bool reset) {
    if (reset) {
        _objects.clear();
    } else {
        std::erase_if(_objects, [](const auto& object) {
            return !object->IsValid() || object->Distance() > object->LimitDistance;
        });
    }
    SearchInteractionObjects();
}

void PrologueInteractionButtonGroupBase::Clear() {
    _interactionTargetSearchAt = Time::Now() + InteractionTargetSearchPeriod;
    _objects.clear();
    SetInteractionButtons(_objects);
}

// Touching the chosen object again clears the target, as does a null object. The target gets a
// copy of the object, not the shared entry of the list.
void PrologueInteractionButtonGroupBase::OnTouchInteractionObject(const std::shared_ptr<InteractionObject>& object) {
    const bool chosen = _selectedTarget && object && _selectedTarget.Get() == object->Target();
    InteractionSystem::Instance()->SetInteractionTarget(chosen || !object ? std::nullopt
                                                                          : std::optional<InteractionObject>(*object));
}

void PrologueInteractionButtonGroupBase::OnTargetSelected(const InteractionObject* object) {
    _selectedTarget = object ? object->Target() : nullptr;
}

} // namespace Tarvish
