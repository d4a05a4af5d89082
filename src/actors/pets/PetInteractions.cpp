// What the entries of a pet's menu do.
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "actors/vehicles/VehiclePet.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/items/Tags.h"
#include "engine/base/Log.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/players/Mounts.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetGroup.h"

namespace Tarvish {
namespace {

constexpr int CatapultHelpWidth = 300;
/// How far over the selector its help floats.
constexpr float CatapultHelpGap = 10;

using Interaction = InteractionData::Interaction;
constexpr float MessageSeconds = 3;
constexpr float ShortMessageSeconds = 2;

/// The vehicle on the touched object, else the one that the local player rides.
VehicleBase* GetLocalVehicleBase(const InteractionObject* target) {
    // A touched object decides alone: if it carries no vehicle the result is null, and the ridden
    // one is not tried.
    if (target && target->Target()) return target->Target()->GetInChildren<VehicleBase>();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && local->Driver ? local->Driver->Vehicle() : nullptr;
}

// Gives null for a vehicle without an AnimalBehavior, such as a balloon. The mount and dismount
// handlers use that to turn away vehicles that have interactions of their own.
AnimalBehavior* AnimalOf(const VehicleBase* vehicle) {
    return vehicle ? vehicle->GetNode()->Get<AnimalBehavior>() : nullptr;
}

// Refuses on this side what needs no question to the server: a dead animal, then a pet too hungry
// to ride. Just the last case goes on to offer a remedy, by opening the feeding popup for that
// animal.
void OfferMount(InteractionObject* target) {
    VehicleBase* vehicle = GetLocalVehicleBase(target);
    if (!vehicle) return;
    const AnimalBehavior* animal = AnimalOf(vehicle);
    if (!animal) return Log::Error("Airballoon must use with Interaction.MountAirBalloon");
    if (!animal->IsAlive())
        return UIManager::SystemMsg(L10N::T::_("죽어있는 대상에게 탑승할 수 없습니다."), MessageSeconds);
    // Hunger counts only for an animal that has a PetAI; another one goes straight on to the
    // request.
    if (const auto* pet = animal->GetNode()->Get<PetAI>(); pet && pet->Hungry == PetAI::HungryState::NoRide) {
        UIManager::SystemMsg(L10N::T::_("동물이 배가 고파 탈 수 없습니다."), MessageSeconds);
        if (auto* bag = UIManager::FindScript<InventoryGroup>()) bag->OpenPetFeedingPopup(animal->EntityId);
        return;
    }
    Connections::Frontend().Send(Messages::Mount{}).Awaited(Forever());
}

void OfferDismount(InteractionObject* target) {
    VehicleBase* vehicle = GetLocalVehicleBase(target);
    if (!vehicle) return;
    if (!AnimalOf(vehicle)) return Log::Error("Airballoon must use with Interaction.DismountAirBalloon");
    Connections::Frontend().Send(Messages::Unmount{}).Awaited(Forever());
}

// The late callbacks below call this again instead of keeping a pointer, since the player or the
// driver may have changed by the time an answer comes.
Driver* LocalDriver() {
    PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local ? local->Driver.Get() : nullptr;
}

/// A balloon at a port, for the price of a ticket; the pet goes home first.
void OfferRideBalloon(InteractionObject*) {
    const auto* costs = Yaml::CostsYaml::Instance();
    MessageBox* box = UIManager::GetMessageBox();
    if (!costs || !box) return;
    box->ShowCostConfirm(
        &costs->BalloonTicket, L10N::T::_("열기구에 탑승하시겠습니까?"),
        L10N::T::_(
            "[icon=icon_make_alert] 한 번 내리면 다시 탈 수 없습니다.\n[icon=icon_make_alert] 게임 접속과 상관없이 "
            "15분 경과 후에는 자동으로 열기구에서 내려집니다.\n[icon=icon_make_alert] 부적합한 위치에 있었다면 "
            "출발한 항구로 되돌아옵니다."),
        {Forever(), [](bool confirmed) {
             // The table and the wallet are read when the player answers, not when the box opens,
             // so the payment is worked out from what the player holds at that moment.
             const auto* table = Yaml::CostsYaml::Instance();
             if (!confirmed || !table) return;
             const auto& wallet = InventorySystem::Wallet();
             const auto payment = table->BalloonTicket.Payable(wallet);
             // When the wallet cannot cover the ticket, the message names the cost and nothing is
             // sent; the pet stays out as well.
             if (!payment) {
                 return UIManager::SystemMsg(
                     L10N::T::_("{0:이} 필요합니다.", table->BalloonTicket.CostToString(wallet)), MessageSeconds);
             }
             // The pet is sent home before the boarding is requested, and only when it is what the
             // player rides. A player on foot or on another vehicle skips this step.
             if (Driver* driver = LocalDriver(); driver && driver->IsVehicleKindOf<VehiclePet>())
                 PetManager::ReturnMyPet(driver->Vehicle()->EntityId());
             Connections::Frontend()
                 .Send(Messages::MountAirBalloon{.WithVoucher = payment.ByVoucher})
                 .Awaited(Forever());
         }});
}

/// Boards a balloon that stands there. A refused boarding gets off again, rather than stay in a balloon the server
/// does not know of.
void OfferMountAirBalloon(InteractionObject* target) {
    VehicleBase* vehicle = GetLocalVehicleBase(target);
    Driver* driver = LocalDriver();
    if (!vehicle || !driver) return;
    // Mounts on this client first and asks the server from the callback, so the request is not
    // sent before that callback runs.
    driver->Mount(
        vehicle,
        {Forever(), [] {
             Connections::Frontend().Send(Messages::MountAirBalloon{}).All(Forever(), [](const Network::Packet& reply) {
                 Driver* rider = LocalDriver();
                 // By the time of the reply the player may have got off or changed mounts. Testing
                 // for a balloon keeps a late refusal from throwing them off something else.
                 if (!Network::Packet::IsSuccess(reply) && rider && rider->IsRidingKindOf<VehicleAirBalloon>())
                     rider->Unmount({}, true);
             });
         }});
}

void OfferDismountAirBalloon(PetManager& manager) {
    Driver* driver = LocalDriver();
    // The cast gives null both for no vehicle and for one of another kind, so a walking player and
    // a pet's rider get the same message.
    const auto* balloon = driver ? dynamic_cast<VehicleAirBalloon*>(driver->Vehicle()) : nullptr;
    if (!balloon) return UIManager::SystemMsg(L10N::T::_("현재 열기구에 탑승중이 아닙니다."), ShortMessageSeconds);
    // Looked at before the question is asked, so the player is not made to confirm a landing that
    // this place does not allow.
    if (!balloon->OnLandingArea)
        return UIManager::SystemMsg(L10N::T::_("현재 위치에서는 착륙이 불가능합니다."), ShortMessageSeconds);
    if (MessageBox* box = UIManager::GetMessageBox()) {
        box->Show(L10N::T::_("열기구에서 한 번 내리면 다시 탈 수 없습니다.\n현재 위치에서 내리겠습니까?"),
                  MessageBox::OnOkCancel{&manager, [&manager](bool confirmed) {
                                             if (confirmed) manager.UnmountAirbaloon();
                                         }});
    }
}

void OfferReturnPet(InteractionObject* target) {
    if (const VehicleBase* vehicle = GetLocalVehicleBase(target)) PetManager::ReturnMyPet(vehicle->EntityId());
}

void OfferRenamePet(InteractionObject* target) {
    const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target));
    auto* popup = animal ? PopupGroup::Take<TextInputPopup>() : nullptr;
    if (!popup) return;
    // Copied because the popup answers later, when the animal may no longer exist.
    const std::string id = animal->EntityId;
    popup->Show({Forever(), [id](const std::string& name) { PetManager::RenamePet(id, name); }},
                L10N::T::_("새로운 이름을 적어주세요"), animal->GetName(), false, {},
                static_cast<int>(PetManager::MaxNameLength));
}

// Works through a chain in which each step may give null: the touched vehicle, its kind, the
// object it belongs to and that object's Artifact. If one is absent, nothing is sent. The request
// names the structure by id and tile.
void OfferMountVehicle(InteractionObject* target) {
    auto* vehicle = dynamic_cast<VehicleProp*>(GetLocalVehicleBase(target));
    Node* object = vehicle ? vehicle->GetArtifact() : nullptr;
    const Artifact* structure = object ? object->Get<Artifact>() : nullptr;
    if (structure)
        Connections::Frontend()
            .Send(Messages::MountVehicle{structure->EntityId, structure->WorldTile})
            .Awaited(Forever());
}

/// "stone, boulder": what a catapult takes, by the tags' names.
std::string TagNames(const std::vector<std::string>& tags) {
    // A tag without a row in the table appears under its own id, so the sentence still lists
    // everything the catapult takes.
    std::vector<std::string> names;
    for (const std::string& tag : tags) {
        const Yaml::Tag* row = Yaml::TagYaml::Get(tag);
        names.push_back(row ? row->Name.ToString() : tag);
    }
    return L10N::T::_("투척기에는 {0:l:{}|, }만 들어갈 수 있습니다.", names);
}

void OfferLoadCatapult(InteractionObject* target) {
    Artifact* structure = target ? target->GetTargetComponent<Artifact>() : nullptr;
    if (!structure || !structure->ArtifactState.Catapult) return;
    // A copy, so the title's count and the accepted tags are those of the moment the selector
    // opened, even if the structure's state changes while it is up.
    const Messages::CatapultState state = *structure->ArtifactState.Catapult;
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    // Both the choice and the lock confirmation come later, and the structure may be gone by
    // either time. Each callback therefore tests this reference before using it.
    const Ref<Artifact> catapult(structure);
    const auto load = [catapult](const PopupItemSelector::Chosen* chosen) {
        MessageBox* box = UIManager::GetMessageBox();
        // A null choice ends here without a message. Otherwise the chosen items pass through the
        // lock confirmation, and only the ids that come back from it are put in.
        if (!chosen || !box || !catapult) return;
        box->ShowLockConfirm(*chosen, {Forever(), [catapult](const std::vector<std::string>& ids) {
                                           if (catapult)
                                               InventorySystem::PutInItems(catapult->EntityId, catapult->WorldTile,
                                                                           ids);
                                       }});
    };
    const auto explain = [selector, tags = state.RequiredProjectileTags] {
        auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
        if (!tooltip) return;
        tooltip->Set({}, TagNames(tags), CatapultHelpWidth, 0);
        // Turned off because the position is set by hand below, against the selector's widget.
        tooltip->AutoPosition = false;
        tooltip->Show();
        tooltip->HideArrow();
        tooltip->SetPosition(selector->Widget(), {0, 1}, {0, 0});
        tooltip->GetNode()->SetLocalPosition(tooltip->GetNode()->LocalPosition() + Vector3(0, CatapultHelpGap, 0));
    };
    selector->MyInventory()
        .Filter([tags = state.RequiredProjectileTags](const ItemData& item) {
            // One matching tag is enough: with "stone" and "boulder" required, an item that has
            // just "stone" is listed. An empty list of tags lets no item through.
            return std::ranges::any_of(tags, [&](const std::string& tag) { return item.HasTag(tag); });
        })
        .ConfirmText(L10N::T::_("투척물 넣기"))
        .SelectableCount(-1)
        .OnConfirmed(PopupItemSelector::OnList{Forever(), load})
        .Title(L10N::T::Format("{0} [icon=icon_question_big]", L10N::T::_("투척물 주머니")),
               L10N::T::Format("{0} / {1}", state.RemainedProjectilesSize, state.MaxProjectilesSize))
        .TitleClicked({Forever(), explain})
        .Show();
}

} // namespace

void PetManager::UnmountAirbaloon() {
    Driver* driver = LocalDriver();
    if (!driver) return;
    // The server is told and AirBalloonUnmounted is raised when the reserved unmount calls back,
    // not at once. Code that needs the player on the ground should wait for that event.
    driver->ReserveUnmount({this, [this] {
                                Connections::Frontend().Send(Messages::UnmountAirBalloon{}).Awaited(Forever());
                                AirBalloonUnmounted.Raise();
                            }});
}

// Ties each menu interaction to its function, with this manager as the owner of every handler. The
// interaction system is dereferenced without a test, so it has to exist before this is called.
void PetManager::AddInteractionHandlers() {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.AddInteractionHandler(Interaction::Mount, {this, &OfferMount});
    interaction.AddInteractionHandler(Interaction::Dismount, {this, &OfferDismount});
    interaction.AddInteractionHandler(Interaction::ReturnPet, {this, &OfferReturnPet});
    interaction.AddInteractionHandler(Interaction::RenamePet, {this, &OfferRenamePet});
    interaction.AddInteractionHandler(Interaction::ResurrectPet,
                                      {this, [this](InteractionObject* target) {
                                           // A target without an animal does nothing here; the pet
                                           // to revive is named by the animal's entity id.
                                           if (const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target)))
                                               ResurrectPet(animal->EntityId);
                                       }});
    interaction.AddInteractionHandler(Interaction::RideBalloon, {this, &OfferRideBalloon});
    interaction.AddInteractionHandler(Interaction::MountAirBalloon, {this, &OfferMountAirBalloon});
    interaction.AddInteractionHandler(Interaction::DismountAirBalloon,
                                      {this, [this](InteractionObject*) { OfferDismountAirBalloon(*this); }});
    interaction.AddInteractionHandler(Interaction::OpenPetMenu,
                                      {this, [](InteractionObject* target) {
                                           const AnimalBehavior* animal = AnimalOf(GetLocalVehicleBase(target));
                                           auto* screen = animal ? UIManager::FindScript<PetGroup>() : nullptr;
                                           if (screen) screen->Open(animal->EntityId);
                                       }});
    interaction.AddInteractionHandler(Interaction::MountVehicle, {this, &OfferMountVehicle});
    interaction.AddInteractionHandler(Interaction::AddProjectileToVehicle, {this, &OfferLoadCatapult});
    interaction.AddInteractionHandler(Interaction::PetActiveSkill,
                                      {this, [this](InteractionObject*) {
                                           // The menu entry may have been built a while ago, so
                                           // the pet is looked up again before its skill is used.
                                           // The id is the one that AddPetContextAction stored in
                                           // the entry.
                                           if (GetPet(_playerPetId))
                                               UsePetActiveSkill(InteractionSystem::CurrentMenu.Id);
                                       }});
}

} // namespace Tarvish
