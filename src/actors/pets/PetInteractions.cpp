// What the entries of a pet's menu do.
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "core/text/L10N.h"
#include "engine/base/Log.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Mounts.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/pets/PetGroup.h"

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;
constexpr float MessageSeconds = 3;

/// The vehicle on the touched object, else the one that the local player rides.
VehicleBase* GetLocalVehicleBase(const InteractionObject* target) {
    if (target && target->Target()) return target->Target()->GetInChildren<VehicleBase>();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && local->Driver ? local->Driver->Vehicle() : nullptr;
}

AnimalBehavior* AnimalOf(const VehicleBase* vehicle) {
    return vehicle ? vehicle->GetNode()->Get<AnimalBehavior>() : nullptr;
}

void OfferMount(InteractionObject* target) {
    VehicleBase* vehicle = GetLocalVehicleBase(target);
    if (!vehicle) return;
    const AnimalBehavior* animal = AnimalOf(vehicle);
    if (!animal) return Log::Error("Airballoon must use with Interaction.MountAirBalloon");
    if (!animal->IsAlive())
        return UIManager::SystemMsg(L10N::T::_("죽어있는 대상에게 탑승할 수 없습니다."), MessageSeconds);
    if (const auto* pet = animal->GetNode()->Get<PetAI>(); pet && pet->Hungry == PetAI::HungryState::NoRide) {
        UIManager::SystemMsg(L10N::T::_("동물이 배가 고파 탈 수 없습니다."), MessageSeconds);
        if (auto* bag = UIManager::FindScript<InventoryGroup>()) bag->OpenPetFeedingPopup(animal->EntityId);
        return;
    }
    Connections::Frontend().Send(Messages::Mount{});
}

void OfferDismount(InteractionObject* target) {
    VehicleBase* vehicle = GetLocalVehicleBase(target);
    if (!vehicle) return;
    if (!AnimalOf(vehicle)) return Log::Error("Airballoon must use with Interaction.DismountAirBalloon");
    Connections::Frontend().Send(Messages::Unmount{});
}

void OfferReturnPet(InteractionObject* target) {
    if (const VehicleBase* vehicle = GetLocalVehicleBase(target)) PetManager::ReturnMyPet(vehicle->EntityId());
}

void OfferRenamePet(InteractionObject* target) {
    const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target));
    auto* popup = animal ? PopupGroup::Take<TextInputPopup>() : nullptr;
    if (!popup) return;
    const std::string id = animal->EntityId;
    popup->Show({Forever(), [id](const std::string& name) { PetManager::RenamePet(id, name); }},
                L10N::T::_("새로운 이름을 적어주세요"), animal->GetName());
}

} // namespace

void PetManager::AddInteractionHandlers() {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.AddInteractionHandler(Interaction::Mount, {this, &OfferMount});
    interaction.AddInteractionHandler(Interaction::Dismount, {this, &OfferDismount});
    interaction.AddInteractionHandler(Interaction::ReturnPet, {this, &OfferReturnPet});
    interaction.AddInteractionHandler(Interaction::RenamePet, {this, &OfferRenamePet});
    interaction.AddInteractionHandler(Interaction::ResurrectPet,
                                      {this, [this](InteractionObject* target) {
                                           if (const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target)))
                                               ResurrectPet(animal->EntityId);
                                       }});
    interaction.AddInteractionHandler(Interaction::OpenPetMenu,
                                      {this, [](InteractionObject* target) {
                                           const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target));
                                           auto* screen = animal ? UIManager::FindScript<PetGroup>() : nullptr;
                                           if (screen) screen->Open(animal->EntityId);
                                       }});
    interaction.AddInteractionHandler(Interaction::PetActiveSkill,
                                      {this, [this](InteractionObject*) {
                                           if (GetPet(_playerPetId))
                                               UsePetActiveSkill(InteractionSystem::CurrentMenu.Id);
                                       }});
}

} // namespace Tarvish
