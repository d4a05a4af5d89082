// The player's pet against the online world: it appears near its master, stands still at its place from whichever
// side it comes, follows when the master walks off, is brought back beside a master who went far away, eats beside a
// basket when fed, takes a new name from its menu, and walks home when sent there from it. Caring for it: food from
// the bag chosen in the feeding popup that its menu opens, and its rank reset from the pet screen that its menu opens
// too; a pet that died is brought back to life from the one entry its menu then offers.
#include "actors/animals/AnimalBehavior.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/model/props/Rope.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Movement.h"
#include "net/messages/players/Revival.h"
#include "net/messages/players/Survival.h"
#include "net/messages/progression/Statistics.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelectItemWidget.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/ActionProgressGauge.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/screens/hud/plates/AnimalFloatingControl.h"
#include "ui/screens/hud/plates/AnimalFloatingGroup.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetResetRankPopup.h"
#include "ui/screens/pets/PetTagsPredictWidget.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

constexpr const char* PetId = "online-pet-mossy";
/// A pet that appears with a tree or a rock between it and its master stands blocked for a while before it is placed
/// near them again, and may meet another: the waits for it to arrive leave room for a few such tries.
constexpr double BroughtBackSeconds = 6 * PetAI::PenetrateAvoidTime;

Messages::AppearPet MossyAppears() {
    Messages::Pet pet{
        .EntityId = PetId, .EntityType = 3001, .TamerEntityId = "online-robin", .Name = std::string("Mossy")};
    pet.Stat = {.PlaybackRate = 1, .Life = Gauge::Constant(100, 0, 100), .Hungry = Gauge::Constant(100, 0, 80)};
    pet.Stat.EatableTags = {"feed_herb"};
    pet.Stat.AgingUntil = Connections::Frontend().GetPredictedServerTime() + 15 * 86400;
    pet.Statistics.Level = 5;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::Speed] = 420;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::LifeSpan] = 20 * 86400;
    return {.EntityId = PetId, .EntityType = 2001, .IsAlive = true, .PetData = pet};
}

PetAI* Mossy() {
    return PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(PetId) : nullptr;
}

/// The icon over the pet's head; empty while it shows none.
std::string MossyMark() {
    const auto* plates = UIManager::FindScript<AnimalFloatingGroup>();
    if (!plates || !Mossy()) return {};
    for (AnimalFloatingControl* plate : plates->Plates()) {
        if (plate->Animal.Get() != Mossy()->TargetAnimal) continue;
        const auto* icon = plate->GetNode()->Find("Status");
        return icon && icon->IsActive() ? icon->Get<UISprite>()->GetSpriteName() : std::string();
    }
    return {};
}

float FlatDistanceToPlayer() {
    const Vector3 offset = Mossy()->GetNode()->Position() - PlayerBehavior::LocalPlayer()->CurrentPosition();
    return glm::length(Vector2(offset.x, offset.z));
}

using Interaction = InteractionData::Interaction;

const InteractionMenuWidgetBase* EntryOf(Interaction code) {
    for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

Vector2 MossyOnScreen() {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(Mossy()->GetNode())));
}

/// Whether a press there would reach the pet, rather than a button of the interface over it: the actions of where
/// the player stands come up at the lower right once they stop walking.
bool PressReachesMossy(Vector2 at) {
    const Node* hit = EventCamera::Raycast(at);
    for (const Node* node = hit; node; node = node->Parent())
        if (node == Mossy()->GetNode()) return true;
    return hit == nullptr;
}

/// Clicks the pet once it stands well inside the screen, and waits for its menu with that entry.
void TouchMossy(Player& player, Interaction entry = Interaction::ReturnPet) {
    // Anywhere on the world, clear of the gauges, the menu buttons and the action button.
    const auto reachable = [] {
        const Vector3 at = MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(Mossy()->GetNode()));
        const float x = at.x / Screen::Width(), y = at.y / Screen::Height();
        const bool onWorld = at.z > 0 && x > 0.05f && x < 0.9f && y > 0.08f && y < 0.92f;
        const bool onInterface =
            (x < 0.28f && y > 0.8f) || (x < 0.2f && y < 0.2f) || (std::abs(x - 0.5f) < 0.07f && y < 0.26f);
        const PetState state = Mossy()->CurState();
        return (state == PetState::Idle || state == PetState::Normal || state == PetState::Dead) && onWorld &&
               !onInterface && PressReachesMossy(Vector2(at));
    };
    // A pet that settles where the interface covers it is walked clear of it, a few steps along the shore; a button
    // that comes up over it as the pointer arrives sends the player on again.
    for (int attempt = 0;; ++attempt) {
        for (const KeyCode key : {KeyCode::D, KeyCode::A}) {
            for (int look = 0; look < 75 && !reachable(); ++look) player.Wait(0.2);
            if (!reachable()) player.Hold(key, 1.2);
        }
        // A pet that followed its master to where the buttons at the foot of the screen cover it again is walked
        // elsewhere: down the screen it comes to stand above the player, up it falls in behind.
        for (int look = 0; look < 150 && !reachable(); ++look) player.Wait(0.2);
        if (!reachable() && attempt < 3) {
            player.Hold(attempt % 2 ? KeyCode::W : KeyCode::S, 0.8);
            continue;
        }
        player.WaitUntil("the pet standing in sight", reachable, 1);
        player.Point(MossyOnScreen(), false);
        player.Wait(0.3);
        if (reachable() || attempt == 3) break;
        player.Hold(attempt % 2 ? KeyCode::A : KeyCode::D, 1.2);
    }
    // The front-most thing under the pointer is what a click picks: the pet where no tree or rock stands before it.
    player.ClickAt(Ring::PointOn(player, *Mossy()->GetNode(), MossyOnScreen()));
    player.WaitUntil("the pet's menu", [entry] { return InteractionMenuListWidgetBase::IsShow && EntryOf(entry); });
    player.Wait(0.6);
}

/// Whether a pointer at that place would reach the entry, rather than a neighbour that overlaps it.
bool Reaches(Vector2 at, const InteractionMenuWidgetBase& entry) {
    for (const Node* node = EventCamera::Raycast(at); node; node = node->Parent())
        if (node == entry.GetNode()) return true;
    return false;
}

void ChooseEntry(Player& player, Interaction code) {
    // The ring spreads its entries out: each is clicked once it has stood still for a while, where nothing covers it.
    Vector2 at(-1000);
    for (int still = 0, tries = 0; still < 3 && tries < 100; ++tries) {
        player.Wait(0.1);
        const InteractionMenuWidgetBase* entry = EntryOf(code);
        const Vector2 now = entry ? Player::CenterOf(*entry->GetNode()) : Vector2(-1000);
        still = entry && glm::distance(now, at) < 0.5f && Reaches(now, *entry) ? still + 1 : 0;
        at = now;
        // On the PC the entry under the pointer grows: hover first, and look again after it has.
        if (still == 3 && !player.IsMobile()) {
            player.Point(at, false);
            player.Wait(0.3);
            const InteractionMenuWidgetBase* hovered = EntryOf(code);
            if (!hovered || !Reaches(at, *hovered)) still = 0;
        }
    }
    player.ClickAt(at);
    player.WaitUntil("the ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
}

/// The pet appears, settles beside its master, and trails to the side as the master walks along the shore, clear of
/// the buttons along the bottom.
void CallMossy(Player& player, Online::OnlineWorld& world) {
    player.Step("the pet appearing near its master");
    world.Push(MossyAppears());
    player.WaitUntil("the pet's body", [] { return Mossy() && Mossy()->CurState() != PetState::Invalid; }, 15);
    player.WaitUntil(
        "the pet beside its master",
        [] {
            return Mossy()->CurState() == PetState::Idle &&
                   FlatDistanceToPlayer() < Mossy()->Vehicle()->FollowDistance() + 300;
        },
        BroughtBackSeconds);
    player.Hold(KeyCode::D, 1.5);
}

void ConfirmMessageBox(Player& player, std::string_view button) {
    player.WaitUntil("the question", [] { return UIManager::GetMessageBox() && UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Click(Concat("MessageBox/", Player::Label(button)));
    player.WaitUntil("the question answered", [] { return !UIManager::GetMessageBox()->IsShow(); });
}

bool RidesMossy() {
    const Driver* driver = PlayerBehavior::LocalPlayer() ? PlayerBehavior::LocalPlayer()->Driver.Get() : nullptr;
    return driver && driver->IsRiding() && Mossy() && driver->Vehicle() == Mossy()->Vehicle();
}

/// Waits for the pet screen to stand open on the pet, and for its panels to settle.
PetGroup& AwaitPetScreenOnMossy(Player& player) {
    const auto screen = [] { return UIManager::FindScript<PetGroup>(); };
    player.WaitUntil(
        "the pet screen on the pet",
        [&] { return screen() && screen()->IsOpened() && screen()->SelectedPetId() == PetId; }, 10);
    player.Wait(0.5);
    return *screen();
}

/// Opens the list of the pet screen's actions and chooses the one of that caption.
void ChoosePetAction(Player& player, const std::string& caption) {
    auto& button = UIManager::FindScript<PetGroup>()->Information().ActionButton();
    player.ClickAt(Player::CenterOf(*button.SubButton()->GetNode()));
    StringSelectItemWidget* row = nullptr;
    player.WaitUntil("the list of actions", [&] {
        auto* list = UIManager::Popup()->FindTooltip<StringSelector>();
        if (!list || !list->IsVisible()) return false;
        for (auto* item : list->GetNode()->GetAllInChildren<StringSelectItemWidget>()) {
            const auto* label = item->GetNode()->GetInChildren<UILabel>();
            if (label && label->GetText() == caption) row = item;
        }
        return row != nullptr;
    });
    player.Wait(0.3);
    player.ClickAt(Player::CenterOf(*row->GetNode()));
}

} // namespace

JOURNEY(online_pet) {
    Online::OnlineWorld world(Online::Fixture::Named("pets"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the pet that the world holds, near its master");
    player.WaitUntil("the pet's body", [] { return Mossy() && Mossy()->CurState() != PetState::Invalid; }, 15);
    player.Expect(PetManager::Instance()->GetPlayerPetId() == PetId, "the pet to be the local player's");
    player.Expect(Mossy()->IsLocalPlayersPet(), "the pet to follow the local player");
    player.WaitUntil(
        "the pet beside its master",
        [] {
            return Mossy()->CurState() == PetState::Idle &&
                   FlatDistanceToPlayer() < Mossy()->Vehicle()->FollowDistance() + 300;
        },
        BroughtBackSeconds);
    player.Expect(MapSteps::PetMarkerSize(PetId) == 16, "the player's own pet marked larger on the map");
    player.Look("pet_beside_master");

    player.Step("the plate over a starving pet telling that it carries no rider");
    Messages::Pet starving = *MossyAppears().PetData;
    starving.Stat.Hungry = Gauge::Constant(100, 0, 0);
    world.Push(starving);
    player.WaitUntil("the hunger mark over the pet", [] { return MossyMark() == "icon_pet_hungry_no_ride"; }, 5);
    player.Look("pet_starving");
    world.Push(*MossyAppears().PetData);
    player.WaitUntil("the mark gone once it has eaten", [] { return MossyMark().empty(); }, 5);

    player.Step("the pet's experience among the gains, FULL when it could gain nothing");
    world.Push(Messages::ExpGained{.EntityId = PetId});
    player.WaitUntil("the pet's FULL", [&] { return player.Read("IndicatorGroup").find("FULL") != std::string::npos; });
    world.Push(Messages::ExpGained{.EntityId = PetId, .Exp = 7});
    player.WaitUntil("the pet's gain", [&] { return player.Read("IndicatorGroup").find('7') != std::string::npos; });
    player.Wait(0.4);
    player.Look("pet_gains");

    player.Step("the pet coming to its place from either side");
    // Its place lies ahead of the master at the follow distance: met from the side, along the square to the master,
    // the pet reaches it without ever coming nearer than that distance, and must stand still there all the same.
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 master = PlayerBehavior::LocalPlayer()->CurrentPosition();
        const Vector3 place = Mossy()->CalcChasePosition();
        const Vector3 out = glm::normalize(Vector3(place.x - master.x, 0, place.z - master.z));
        Vector3 start = place + Vector3(-out.z, 0, out.x) * (side * 800);
        start.y = Mossy()->TargetAnimal->ProcessWaterDepth(start);
        Mossy()->TargetAnimal->SetCurrentPosition(start);
        Mossy()->SetCurState(PetState::Normal);
        player.WaitUntil("the pet to chase", [] { return Mossy()->CurState() == PetState::Chase; }, 5);
        player.WaitUntil(
            "the pet standing at its place",
            [&] {
                return Mossy()->CurState() == PetState::Idle &&
                       glm::distance(Vector2(Mossy()->GetNode()->Position().x, Mossy()->GetNode()->Position().z),
                                     Vector2(place.x, place.z)) < 150;
            },
            2 * PetAI::PenetrateAvoidTime);
    }

    player.Step("the pet following its master");
    Road::Walk(player, 4);
    player.WaitUntil(
        "the pet to catch up",
        [] {
            return Mossy()->CurState() != PetState::Chase &&
                   FlatDistanceToPlayer() < Mossy()->Vehicle()->FollowDistance() + 300;
        },
        30);
    player.Look("pet_followed");

    player.Step("the pet brought back to a master who went far away");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    world.Push(Messages::Teleported{.Tile = here + Point2(24, 0), .Type = Shared::Teleport::TeleportType::Unknown});
    player.WaitUntil(
        "the master far from the pet", [] { return FlatDistanceToPlayer() > Mossy()->Vehicle()->MaxFollowDistance(); },
        10);
    player.WaitUntil(
        "the pet beside its master again",
        [] { return FlatDistanceToPlayer() < Mossy()->Vehicle()->MaxFollowDistance(); }, BroughtBackSeconds);

    player.Step("the pet eating beside a basket");
    player.WaitUntil(
        "the pet settled",
        [] { return Mossy()->CurState() == PetState::Idle || Mossy()->CurState() == PetState::Normal; }, 30);
    world.Push(Messages::FeedingSuccess{.PetId = PetId});
    player.WaitUntil("the pet to eat", [] { return Mossy()->CurState() == PetState::EatOut; }, 5);
    const auto basket = [] { return Mossy() ? Mossy()->MealProp() : nullptr; };
    player.WaitUntil("the feed basket before it", [&] { return basket() != nullptr; }, 5);
    player.Wait(1);
    player.Look("pet_eating");
    player.WaitUntil("the meal to end", [] { return Mossy()->CurState() != PetState::EatOut; }, 15);
    player.Expect(basket() == nullptr, "the basket taken away after the meal");

    player.Step("renaming the pet from its menu");
    // Down the screen: the pet follows from above, clear of the buttons along the bottom.
    player.Hold(KeyCode::S, 1.5);
    TouchMossy(player);
    player.Expect(InteractionSystem::Instance()->MenuList().Name == "Mossy", "the menu titled with the pet's name");
    player.Look("pet_menu");
    ChooseEntry(player, Interaction::RenamePet);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    for (int letter = 0; letter < 5; ++letter) player.Press(KeyCode::Backspace);
    // An empty name is refused here, with the reason, and never asked for.
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("'", L10N::T::_("이름을 입력해 주세요."), "'"));
    player.Expect(std::ranges::count(world.FrontendHeard(), std::string("RenamePet")) == 0, "no request for no name");
    player.Look("pet_name_refused");
    TouchMossy(player);
    ChooseEntry(player, Interaction::RenamePet);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    for (int letter = 0; letter < 5; ++letter) player.Press(KeyCode::Backspace);
    player.Type("Clover");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("the pet's new name", [] { return Mossy()->TargetAnimal->GetName() == "Clover"; }, 10);

    player.Step("sending the pet home from its menu");
    Ref<Node> body(Mossy()->GetNode());
    TouchMossy(player);
    ChooseEntry(player, Interaction::ReturnPet);
    player.WaitUntil("the pet to leave the registry", [] { return Mossy() == nullptr; }, 10);
    player.WaitUntil("the pet to walk home and go", [&] { return !body; }, 30);
}

JOURNEY(online_pet_care) {
    Online::OnlineWorld world(Online::Fixture::Named("pet_care"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    CallMossy(player, world);

    player.Step("feeding the pet from its menu");
    TouchMossy(player);
    player.Expect(EntryOf(Interaction::Feeding) && EntryOf(Interaction::OpenPetMenu),
                  "the menu offers feeding and the pet screen");
    ChooseEntry(player, Interaction::Feeding);
    const auto popup = [] { return UIManager::Popup()->FindTooltip<PetItemInteractionPopup>(); };
    player.WaitUntil("the feeding popup", [&] { return popup() && popup()->IsVisible(); });
    player.Expect(popup()->Grid()->Count() == 2, "only the pet's food from the bag");
    player.Expect(popup()->ConfirmButton().IsDisabled(), "nothing to confirm before food is chosen");
    for (const char* id : {"leaf-0", "leaf-1"}) {
        player.ClickAt(Player::CenterOf(*popup()->Grid()->FindIcon(id)->GetNode()));
        player.Wait(0.3);
    }
    // The card of the food last touched covers none of the food, beside the popup or, upright, above its buttons.
    const auto* card = UIManager::Popup()->FindTooltip<ItemInfoTooltip>();
    player.Expect(card && card->IsVisible(), "the card of the food touched");
    const Box2 cardBox = card->GetNode()->Get<UIRect>()->BoxIn(nullptr);
    for (const char* id : {"leaf-0", "leaf-1"}) {
        const Box2 food = popup()->Grid()->FindIcon(id)->GetNode()->Get<UIRect>()->BoxIn(nullptr);
        player.Expect(!cardBox.Overlaps(food), Concat("the food's card clear of ", id));
    }
    player.WaitUntil("the tag the food adds", [&] { return popup()->Prediction().Entries().size() == 1; });
    player.Expect(popup()->InfoLabel().GetText().find("<em>") != std::string::npos, "the energy it would gain");
    player.Look("pet_feeding");
    player.ClickAt(Player::CenterOf(*popup()->ConfirmButton().GetNode()));
    // The fixture answers only both leaves for this pet; any other feeding would fail the journey as unexpected.
    player.WaitUntil("the pet to eat", [] { return Mossy()->CurState() == PetState::EatOut; }, 10);
    player.WaitUntil("the meal to end", [] { return Mossy()->CurState() != PetState::EatOut; }, 15);

    player.Step("resetting the pet's rank from the pet screen");
    TouchMossy(player);
    ChooseEntry(player, Interaction::OpenPetMenu);
    const auto screen = [] { return UIManager::FindScript<PetGroup>(); };
    AwaitPetScreenOnMossy(player);
    ChoosePetAction(player, L10N::T::_("등급 초기화"));
    const auto reset = [] { return UIManager::Popup()->FindTooltip<PetResetRankPopup>(); };
    player.WaitUntil("the rank reset", [&] { return reset() && reset()->IsVisible(); });
    player.Wait(0.4);
    player.Look("pet_rank_ready");
    player.ClickAt(Player::CenterOf(*reset()->ConfirmButton().GetNode()));
    ConfirmMessageBox(player, "확인");
    player.WaitUntil(
        "the new rank beside the old",
        [&] { return reset()->CurrentPage() == PetResetRankPopup::Page::Result && heard("RevertPetRank") == 1; }, 10);
    player.Wait(1);
    player.Look("pet_rank_drawn");
    player.ClickAt(Player::CenterOf(*reset()->ConfirmButton().GetNode()));
    ConfirmMessageBox(player, "등급 확정");
    // The pet screen reads the pet's rank again from the server once it has adopted the new one.
    player.WaitUntil(
        "the new rank on the pet screen",
        [&] {
            const auto& info = screen()->Info();
            return !reset()->IsVisible() && info && !info->Pets.Data.empty() &&
                   info->Pets.Data[0].Rank == Shared::Animal::PetRank::S;
        },
        10);
    UIBase::CloseAllUI();

    player.Step("the pet's pack beside the bag");
    TouchMossy(player);
    ChooseEntry(player, Interaction::OpenPetInven);
    player.WaitUntil("the pet's pack asked for and shown beside the bag", [&] {
        const Inventory& pack = InventorySystem::Instance()->TrackingInventory();
        return pack.OwnerId == PetId && pack.Items.size() == 1 && UIManager::Inventory()->IsOpened();
    });
    player.Wait(0.5);
    player.Look("pet_pack");
    UIBase::CloseAllUI();

    player.Step("a pet bought in the shop announced once its reins are in the bag");
    using Derived = Shared::Ability::Derived;
    Messages::DomesticationResult bought{.Domesticated = true,
                                         .Rank = Shared::Animal::PetRank::A,
                                         .MilestoneCount = 3,
                                         .ReinId = std::string("reins-dash")};
    bought.Tags = OrderedMap<std::string, int>{{"swift", 1}};
    bought.Stat = OrderedMap<Derived, float>{};
    for (const Derived ability : DomesticationRewardPopup::PriorAbilities) (*bought.Stat)[ability] = 20;
    for (const Derived ability : DomesticationRewardPopup::InferiorAbilities) (*bought.Stat)[ability] = 20;
    (*bought.Stat)[Derived::LifeSpan] = 20 * 86400;
    bought.Original = bought.Stat;
    (*bought.Stat)[Derived::Speed] = 460;
    world.Push(bought);
    const auto reward = [] { return UIManager::Popup()->FindTooltip<DomesticationRewardPopup>(); };
    player.Wait(1);
    player.Expect(!reward() || !reward()->IsVisible(), "nothing before the reins arrive");
    Messages::Pet dash{.EntityId = "pet-dash", .EntityType = 3002, .TamerEntityId = "online-robin"};
    Messages::Item reins{
        .Id = "reins-dash", .Name = "갈대달림이 고삐", .Prototype = "reins_reedrunner", .Level = 0, .Size = 2};
    reins.Ext =
        Messages::Reins{.PetEntityType = 3002, .VehicleEntityType = 2002, .Size = 2, .Pet = dash, .Domesticated = true};
    world.Push(Messages::InventoryUpdated{.EntityId = "online-robin", .Items = {reins}});
    player.WaitUntil("the reward popup", [&] { return reward() && reward()->IsVisible(); }, 10);
    player.Wait(1);
    player.Look("pet_bought");
    player.ClickAt(Player::CenterOf(*reward()->ConfirmButton().GetNode()));
    player.WaitUntil("the popup closed", [&] { return !reward()->IsVisible(); });

    player.Step("binding the bought animal from the bag");
    Road::ChooseFromMenu(player, "Inventory");
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    player.Wait(0.5);
    ItemList& grid = *Ref(Ref(UIManager::Inventory())->Container())->GetItemList();
    player.WaitUntil("the reins in the bag", [&] { return grid.FindIcon("reins-dash") != nullptr; });
    player.ClickAt(Player::CenterOf(*grid.FindIcon("reins-dash")->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Details");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    player.WaitFor(Concat("MessageBox/", Player::Label("네")));
    player.Wait(1);
    player.Look("pet_imprint");
    player.Click(Concat("MessageBox/", Player::Label("네")));
    // The fixture answers only the use of these reins; any other would fail the journey as unexpected.
    player.WaitUntil(
        "the pet screen on the bound animal",
        [] {
            const auto* pets = UIManager::FindScript<PetGroup>();
            return pets && pets->IsOpened();
        },
        10);
    UIBase::CloseAllUI();

    player.Step("bringing the pet back to life from its menu");
    world.Push(Messages::EntityDied{.EntityId = PetId, .At = Connections::Frontend().GetPredictedServerTime()});
    player.WaitUntil("the pet dead", [] { return !Mossy()->TargetAnimal->IsAlive(); }, 10);
    world.Push(Messages::Survival{.EntityId = PetId, .Life = Gauge::Constant(100, 0, 0)});
    player.WaitUntil("the pet lying where it fell", [] { return Mossy()->CurState() == PetState::Dead; }, 10);
    TouchMossy(player, Interaction::ResurrectPet);
    player.Expect(!EntryOf(Interaction::ReturnPet) && !EntryOf(Interaction::Feeding), "only reviving for a dead pet");
    player.Look("pet_dead_menu");
    ChooseEntry(player, Interaction::ResurrectPet);
    // The first time the server finds the player without what it takes, and says what that is.
    const std::string needed = Concat("'",
                                      TesselText::StripSymbols(L10N::T::_(
                                          "다음 중 하나의 아이템이 필요합니다.\n<em>{0}</em>", world.Say("초식 사료"))),
                                      "'");
    player.WaitFor(needed, 10);
    player.Expect(heard("ResurrectPet") == 1 && !Mossy()->TargetAnimal->IsAlive(), "the pet still dead");
    player.Wait(0.5);
    player.Look("pet_revival_needs");
    // Touching the pet again puts the notice away and opens its menu.
    TouchMossy(player, Interaction::ResurrectPet);
    player.WaitUntilGone(needed);
    ChooseEntry(player, Interaction::ResurrectPet);
    // The fixture answers only the revival of this pet; any other would fail the journey as unexpected.
    player.WaitUntil(
        "the pet up again",
        [&] {
            return heard("ResurrectPet") == 2 && Mossy()->TargetAnimal->IsAlive() &&
                   Mossy()->CurState() != PetState::Dead;
        },
        10);
}

/// On the PC the magnifier's name over the player's own saddled pet shows the key that gets on it under the key that
/// calls its ring, each saying what it does on strips of one width.
void NamesTheRidingKey(Player& player) {
    player.Step("the magnifier naming the keys of the pet");
    player.Click("InteractionHelperGroup/Search");
    auto& helpers = UIManager::FindScript<InteractionHelperGroupBase>()->HelperList();
    InteractionHelperLabel* name = nullptr;
    player.WaitUntil("the pet's name", [&] {
        for (InteractionHelperLabel* label : helpers.Helpers)
            if (label->IsShow && label->Target && label->Target.Get() == Mossy()->GetNode()) name = label;
        return name != nullptr;
    });
    player.Wait(0.5);
    Node& menu = *name->GetNode()->Find("MenuKey");
    Node& ride = *name->GetNode()->Find("RideKey");
    Node& menuWords = *menu.Find("Description");
    Node& rideWords = *ride.Find("Description");
    player.Expect(ride.IsActive() && rideWords.IsActive(), "the riding key with what it does");
    player.Expect(rideWords.Find("Text")->Get<UILabel>()->GetText() == L10N::T::_("펫 타기"), "the riding key's words");
    player.Expect(menuWords.IsActiveSelf() &&
                      menuWords.Find("Text")->Get<UILabel>()->GetText() == L10N::T::_("링 메뉴 호출"),
                  "the ring's key with what it does");
    player.Expect(menu.LocalPosition().y > ride.LocalPosition().y + ride.Get<UIWidget>()->Height() / 2.0f,
                  "the ring's key over the riding key, not on it");
    player.Expect(menuWords.Get<UIWidget>()->Width() == rideWords.Get<UIWidget>()->Width(),
                  "the two keys' words on strips of one width");
    player.Look("riding_keys");
    player.Click("InteractionHelperGroup/Search");
    player.WaitUntil("the names to fade",
                     [&] { return !helpers.IsShow && helpers.GetNode()->Get<UIWidget>()->GetAlpha() <= 0; });
}

JOURNEY(online_riding) {
    Online::OnlineWorld world(Online::Fixture::Named("riding"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    CallMossy(player, world);
    if (!player.IsMobile()) NamesTheRidingKey(player);

    player.Step("mounting the pet from its menu");
    const auto gaze = [] { return Mossy()->GetNode()->Get<BoneLookAtTarget>(); };
    player.Expect(gaze() && gaze()->Target() != nullptr && !gaze()->AutoChangeTarget,
                  "the pet looking at its master, and at nobody else, before the ride");
    TouchMossy(player);
    player.Expect(EntryOf(Interaction::Mount) != nullptr, "a saddled pet offers a ride");
    ChooseEntry(player, Interaction::Mount);
    player.WaitUntil("the mount asked", [&] { return heard("Mount") == 1; }, 10);
    // The server seats the rider by the look it sends for a granted mount, and stands them down again likewise.
    player.WaitUntil("the player on the pet", [] { return RidesMossy(); }, 10);
    player.Expect(Mossy()->Vehicle()->Saddle() != nullptr, "the saddle on its back");
    const Node* headstall = Mossy()->Vehicle()->Helmet();
    player.Expect(headstall && headstall->GetAllInChildren<Rope>().size() == 2, "the headstall's reins to the saddle");
    player.Expect(Mossy()->CurState() == PetState::Riding, "the pet carrying its rider");
    player.Expect(!gaze()->Target() && !gaze()->AutoChangeTarget, "the ridden pet no longer looking about");
    // The pet is bound to its master again during the ride, as when their records meet anew: its head stays ahead.
    PlayerBehavior::LocalPlayer()->Driver->SetVehicle(Mossy()->Vehicle(), false);
    player.Wait(0.2);
    player.Expect(RidesMossy() && !gaze()->Target() && !gaze()->AutoChangeTarget,
                  "the ridden pet still looking ahead once bound to its rider again");
    player.Wait(1.5);
    // The camera rises with the rider, but only so far that the pet and its rider stand clear of the quick bar.
    const auto* body = Mossy()->GetNode()->GetInChildren<BoxCollider>();
    const Node* seat = PlayerBehavior::LocalPlayer()->GetBodyPartTransform(Shared::Battle::BodyPart::Body, true);
    player.Expect(body && seat, "the pet's body and its rider's");
    for (const Vector3& point : {body->GetNode()->ToWorld(body->Center), seat->Position()}) {
        const Vector2 at(MainCamera::WorldToScreenPos(point));
        const Node* over = EventCamera::Raycast(at);
        player.Expect(at.x > 0 && at.x < Screen::Width() && at.y > Screen::Height() / 4.0f && at.y < Screen::Height(),
                      Concat("the ridden pet well on the screen, not at ", at.x, ", ", at.y));
        player.Expect(over == nullptr,
                      Concat("nothing of the interface over the ridden pet, not ", over ? over->Path() : ""));
    }
    player.Look("riding");

    player.Step("riding along the shore");
    const Vector3 start = Mossy()->GetNode()->Position();
    const auto travelled = [&] {
        const Vector3 offset = Mossy()->GetNode()->Position() - start;
        return glm::length(Vector2(offset.x, offset.z));
    };
    // A rock or a tree may stand in the way; then the other way along the shore.
    for (const KeyCode key : {KeyCode::D, KeyCode::A, KeyCode::W})
        if (travelled() < 200) player.Hold(key, 2);
    player.Expect(travelled() > 200, "the pet carried its rider away");
    player.Expect(RidesMossy(), "still riding");
    player.Look("riding_moved");

    player.Step("leaning into a turn");
    const auto* saddled = Mossy()->GetNode()->Get<VehiclePet>();
    Input::Inject::Key(KeyCode::S, true);
    player.WaitUntil(
        "the head leaning one way and the tail the other",
        [&] {
            return saddled->HeadLean() != 0 && saddled->TailLean() != 0 &&
                   (saddled->HeadLean() > 0) != (saddled->TailLean() > 0);
        },
        3);
    Input::Inject::Key(KeyCode::S, false);
    player.WaitUntil("straight again once it stops turning", [&] { return std::abs(saddled->HeadLean()) < 1; }, 5);

    player.Step("the pet's special action, offered while riding");
    Messages::Pet sprinter = *MossyAppears().PetData;
    sprinter.Statistics.AvailableActiveSkill = {{.SkillId = "sprint", .Rank = Shared::Pet::SkillRank(10)}};
    world.Push(sprinter);
    ContextActionButtonBase* sprint = nullptr;
    player.WaitUntil("the special action among the actions", [&] {
        for (auto* button : Scene::FindAll<ContextActionButtonBase>())
            if (button->GetNode()->IsActive() && button->Menu.Action == Interaction::PetActiveSkill) sprint = button;
        return sprint != nullptr;
    });
    player.Look("riding_special_action");
    player.ClickAt(Player::CenterOf(*sprint->GetNode()));
    // The fixture answers only this action, and tells that the pet used it.
    player.WaitUntil(
        "the action used, and cooling down",
        [&] {
            const auto* state = PetManager::Instance()->SkillStates().GetState("sprint");
            return heard("UsePetActiveSkill") == 1 && state && state->ReactivatedAt;
        },
        10);
    player.WaitUntil("its button cooling down, and its time over the pet", [] {
        bool cooling = false;
        for (auto* button : Scene::FindAll<ContextActionButtonBase>())
            cooling |= button->GetNode()->IsActive() && button->Menu.Id == "sprint" &&
                       button->CurrentState() == ContextActionButtonBase::State::Cooltime;
        bool timed = false;
        for (auto* gauge : Scene::FindAll<ActionProgressGauge>()) timed |= gauge->IsPlaying();
        return cooling && timed;
    });
    player.Wait(0.6);
    player.Look("riding_special_action_cooling");
    if (!player.IsMobile()) {
        // The PC's button shows its fill only while it cools down.
        for (auto* button : Scene::FindAll<ContextActionButtonBase>()) {
            if (!button->GetNode()->IsActive()) continue;
            const Node* fill = button->GetNode()->Find("Cooling");
            const bool cooling = button->Menu.Id == "sprint";
            player.Expect(fill && fill->IsActiveSelf() == cooling,
                          Concat("the fill of ", EnumName(button->Menu.Action), cooling ? " to show" : " to hide"));
        }
    }

    player.Step("getting off");
    ContextActionButtonBase* off = nullptr;
    player.WaitUntil("the button to get off", [&] {
        for (auto* button : Scene::FindAll<ContextActionButtonBase>())
            if (button->GetNode()->IsActive() && button->Menu.Action == Interaction::Dismount) off = button;
        return off != nullptr;
    });
    player.ClickAt(Player::CenterOf(*off->GetNode()));
    player.WaitUntil("the dismount asked", [&] { return heard("Unmount") == 1; }, 10);
    player.WaitUntil("the player off the pet", [] { return !RidesMossy(); }, 10);
    player.WaitUntil("the pet walking beside its master again", [] { return Mossy()->CurState() != PetState::Riding; });
    const float aside = FlatDistanceToPlayer();
    player.Expect(aside > Mossy()->TargetAnimal->XRadius(),
                  Concat("the rider stepped down beside the pet, not ", aside, " from its middle"));
    player.Expect(gaze()->Target() != nullptr, "the pet looking at its master again");
    player.Wait(1);
    player.Look("riding_off");

    player.Step("taking down a fence from the saddle");
    TouchMossy(player, Interaction::Mount);
    ChooseEntry(player, Interaction::Mount);
    player.WaitUntil("the mount asked again", [&] { return heard("Mount") == 2; }, 10);
    player.WaitUntil("the player on the pet again", [] { return RidesMossy(); }, 10);
    Artifact& fence = StructureRing::PushBeside(player, world, "fence-9", 6010, "fence_wood", {1, 1});
    // Taking a structure down is not done from the saddle: the rider gets down first, and then it is asked for.
    StructureRing::Choose(player, fence, Interaction::DestructArtifact);
    player.WaitUntil("the fence's removal asked, once down", [&] { return heard("DestructArtifact") == 1; }, 15);
    const auto& asked = world.FrontendHeard();
    const auto last = [&](const char* name) { return std::ranges::find(asked.rbegin(), asked.rend(), name); };
    player.Expect(!RidesMossy() && heard("Unmount") == 2 && last("DestructArtifact") < last("Unmount"),
                  "the rider down before the removal was asked");
    // The removal of that very fence is what the server grants, with the work's gauge; another would be refused,
    // and the player told so.
    player.WaitUntil("the removal's gauge",
                     [] { return TimerSystem::Instance()->FindTimer(GameManager::PlayerId, "destruct") != nullptr; });
    Road::ExpectNotRefused(player, world, "DestructArtifact");
    player.Wait(0.5);
    player.Look("riding_action_after_dismount");
    // Its two seconds of work done, the server takes the fence away.
    player.WaitUntil("the fence gone", [] { return ArtifactManager::Instance()->Find("fence-9") == nullptr; }, 10);

    player.Step("letting the ridden pet go from the pet screen");
    TouchMossy(player, Interaction::Mount);
    ChooseEntry(player, Interaction::Mount);
    player.WaitUntil("the mount asked a third time", [&] { return heard("Mount") == 3; }, 10);
    player.WaitUntil("the player on the pet a third time", [] { return RidesMossy(); }, 10);
    Road::ChooseFromMenu(player, "Pet");
    PetGroup& screen = AwaitPetScreenOnMossy(player);
    ChoosePetAction(player, L10N::T::_("풀어주기"));
    ConfirmMessageBox(player, "풀어주기");
    // A pet is not let go under its rider: the rider gets down first, and then the release is asked for.
    player.WaitUntil("the release asked, once down", [&] { return heard("ReleasePet") == 1; }, 15);
    player.Expect(heard("Unmount") == 3 && last("ReleasePet") < last("Unmount"), "the rider down before the release");
    player.WaitUntil("the pet gone", [] { return !Mossy(); }, 10);
    player.WaitUntil(
        "the pet screen without it", [&] { return screen.Info() && screen.Info()->Pets.Data.empty(); }, 10);
    Road::ExpectNotRefused(player, world, "ReleasePet");
    player.Wait(0.5);
    player.Look("riding_pet_released");
}

} // namespace Tarvish::Testing
