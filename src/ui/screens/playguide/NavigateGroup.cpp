/*
 * Keeps markers on screen for characters that need rescue and for animals the player may collect
 * from. NavigateGroup listens to player, pet, gathering and network events and turns them into
 * keyed calls: rescue markers go to PointTargetController, collectibles to the floating
 * controller. PointTargetController finds its pooled widgets by key, and its late update drops the
 * finished ones and then spreads out those shown. A marker must be set and cleared under the same
 * key, which GetKey ensures for characters.
 */
#include "ui/screens/playguide/NavigateGroup.h"

#include "actors/ObjectManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/base/Strings.h"
#include "logic/gathering/GatheringSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Revival.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(PointTargetController, Keyed("widgets", _widgets));
DEFINE_COMPONENT(NavigateGroup, _pointTargetController, _targetFloatingController);

void PointTargetController::OnAwake() {
    _widgets.Init();
    // Markers are stacked upwards from the depth of the base object's panel; without such a panel
    // _baseDepth keeps the value it had.
    if (const auto* panel = _widgets.BaseObject ? _widgets.BaseObject->GetNode()->Get<UIPanel>() : nullptr)
        _baseDepth = panel->GetDepth();
}

PointTargetWidget* PointTargetController::Find(const std::string& key) const {
    for (PointTargetWidget* widget : _widgets)
        if (widget->Key() == key) return widget;
    return nullptr;
}

PointTargetWidget& PointTargetController::GetOrAddTarget(const std::string& key) {
    // Repeated from OnAwake, so that the pool is set up here whichever of the two runs first.
    _widgets.Init();
    if (PointTargetWidget* widget = Find(key)) return *widget;
    PointTargetWidget* widget = _widgets.Add();
    // The count already includes the new marker, so the third one gets the base depth plus 2, on
    // top of the others.
    widget->SetDepth(_baseDepth + _widgets.Count() - 1);
    return *widget;
}

void PointTargetController::SetTarget(const std::string& key, PointTargetWidget::Arguments arguments) {
    GetOrAddTarget(key).SetTarget(key, std::move(arguments));
}

void PointTargetController::ClearTarget(const std::string& key) {
    // The next pass gives the marker back to the pool.
    if (PointTargetWidget* widget = Find(key)) widget->Clear();
}

// Unlike ClearTarget, this takes the marker out of the list at once, so the depths are renumbered
// here too.
void PointTargetController::ClearObject(const std::string& key) {
    PointTargetWidget* widget = Find(key);
    if (!widget) return;
    widget->Clear();
    _widgets.Remove(_widgets.IndexOf(widget));
    RefreshDepth();
}

// Keeps depth equal to base plus list index. If the middle one of three were removed without this,
// base and base + 2 would remain, and the next marker added would take base + 2 a second time.
void PointTargetController::RefreshDepth() {
    for (int index = 0; index < _widgets.Count(); ++index) _widgets[index]->SetDepth(_baseDepth + index);
}

void PointTargetController::Select(const std::string& key, bool selected) {
    if (PointTargetWidget* widget = Find(key)) widget->Select(selected);
}

void PointTargetController::UpdateGauge(const std::string& key, float value, bool warning) {
    if (PointTargetWidget* widget = Find(key)) widget->UpdateGauge(value, warning);
}

void PointTargetController::OnLateUpdate() {
    bool removed = false;
    // The index advances only past markers that stay; after a removal the same index is tested
    // again, because another marker may now stand there.
    for (int index = 0; index < _widgets.Count();) {
        if (_widgets[index]->Tick()) {
            ++index;
            continue;
        }
        _widgets[index]->Clear();
        _widgets.Remove(index);
        removed = true;
    }
    if (removed) RefreshDepth();
    // Rebuilt on each pass. Markers earlier in the list get their place first, and later ones have
    // to avoid them; hidden markers take up no room.
    std::vector<Box2> taken;
    for (PointTargetWidget* widget : _widgets) {
        if (!widget->Shown()) continue;
        widget->KeepClearOf(taken);
        // Read after KeepClearOf, so that the next markers avoid the place this one ended up in.
        taken.push_back(widget->Footprint());
    }
}

namespace {

// False for a null pet or a node without PetAI, so the pet handlers can use the pet freely once
// this has passed.
bool IsLocalPlayersPet(const AnimalBehavior* pet) {
    const PetAI* ai = pet ? pet->GetNode()->Get<PetAI>() : nullptr;
    return ai && ai->IsLocalPlayersPet();
}

} // namespace

std::string NavigateGroup::GetKey(const CharacterBehavior& character) {
    return Concat("rescue_reqeusted_", character.EntityId);
}

void NavigateGroup::OnStart() {
    UIBase::OnStart();
    Connections::Frontend().On<Messages::EntityRescueRequested>(this, &NavigateGroup::OnRescueRequested);
    // Either manager may be absent; its events are then left unsubscribed and the other
    // subscriptions still go ahead.
    if (PlayerManager::HasInstance()) {
        PlayerManager::Instance()->PlayerAppeared.Add(this, &NavigateGroup::OnPlayerAppeared);
        PlayerManager::Instance()->PlayerDisappeared.Add(
            this, [this](PlayerBehavior* player) { RemoveCharacterPoint(player); });
    }
    if (PetManager::HasInstance()) {
        PetManager::Instance()->PetAppeared.Add(this, &NavigateGroup::OnPetAppeared);
        PetManager::Instance()->PetDisappeared.Add(this, &NavigateGroup::OnPetDisappeared);
    }
    GatheringSystem::Instance()->CollectiblePermissionChanged.Add(this, &NavigateGroup::OnCollectiblePermissionChanged);
}

void NavigateGroup::OnCollectiblePermissionChanged(const std::string& entityId, bool permitted) {
    // A withdrawn permission and an object that cannot be found both leave null here and release
    // the marker.
    Node* object = permitted ? ObjectManager::FindObject(entityId) : nullptr;
    if (!object) {
        Floating().Release(entityId);
        return;
    }
    Floating()
        .MakeOrAdd(entityId)
        .SetTarget(object)
        .SetIcon("icon_map_poi_animal_dead")
        .SetIconColor(Colors::White)
        .SetBorderColor(PresetColor::UIYellow);
}

void NavigateGroup::SetCharacterPoint(CharacterBehavior* character, bool rescue) {
    if (!character) return;
    // Removed before anything else, so that repeated calls never stack handlers: a player who
    // appears with a rescue pending and then asks again still has one. The call with rescue false
    // leaves none.
    character->Revived.RemoveAll(this);
    const std::string key = GetKey(*character);
    if (!rescue) {
        Point().ClearTarget(key);
        return;
    }
    character->Revived.Add(this, [this](CharacterBehavior* revived) { RemoveCharacterPoint(revived); });
    const bool isPet = dynamic_cast<AnimalBehavior*>(character) != nullptr;
    // Where the body lay when help was asked: the marker does not follow it.
    Point().SetTarget(key, {.Position = character->CurrentPosition(),
                            .Icon = isPet ? "todo_icon_animal_dead" : "todo_icon_friend_dead",
                            .BorderColor = isPet ? PresetColor::UIWhite : PresetColor::UIDarkRed});
}

void NavigateGroup::OnRescueRequested(const Messages::EntityRescueRequested& request) {
    // If the id yields no player, the null test in SetCharacterPoint ends the matter.
    if (PlayerManager::HasInstance()) SetCharacterPoint(PlayerManager::Instance()->GetPlayer(request.EntityId), true);
}

void NavigateGroup::OnPlayerAppeared(PlayerBehavior* player) {
    // The flag shows a request made before the player appeared here; when it is false, the call
    // clears a marker left under the same key.
    if (player) SetCharacterPoint(player, player->RescueRequested);
}

void NavigateGroup::OnPetAppeared(AnimalBehavior* pet) {
    if (!IsLocalPlayersPet(pet)) return;
    // A pet that appears dead is marked right away; the Died handler below covers a death that
    // comes later.
    SetCharacterPoint(pet, !pet->IsAlive());
    pet->Died.Add(this, &NavigateGroup::AnimalBehavior_Died);
}

void NavigateGroup::AnimalBehavior_Died(CharacterBehavior* character, bool) {
    SetCharacterPoint(character, true);
}

void NavigateGroup::OnPetDisappeared(AnimalBehavior* pet) {
    if (!IsLocalPlayersPet(pet)) return;
    // Clears the marker and the Revived handler; the Died handler from OnPetAppeared has to be
    // removed separately.
    SetCharacterPoint(pet, false);
    pet->Died.RemoveAll(this);
}

} // namespace Tarvish
