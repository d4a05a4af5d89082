// A grow cage against the online world: opened from its ring, it lists the pet kept there; a pet of the herd is put
// in and chosen once the cage's new state comes; a production is picked for it and started, it is fed while it works,
// the task ends by itself on the row and the panel, and the task is collected.
#include "actors/animals/AnimalBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Cage.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/pets/PetCages.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/pets/GrowCageGroup.h"
#include "ui/screens/pets/GrowCagePetInfoWidget.h"
#include "ui/screens/pets/GrowCagePetListWidget.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetTaskProgressWidget.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/screens/pets/SelectPetTaskPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

constexpr uint16_t GrowCageType = 6080;
/// What is left of the task once the pet is fed, and what the leaf's nutrition takes off it.
constexpr double TaskSeconds = 6;
constexpr double FedSeconds = 600;
GrowCageGroup* Screen() {
    return UIManager::FindScript<GrowCageGroup>();
}

/// Whether any part of the chosen pet's task gauge, its track or its fills, is drawn.
bool TaskGaugeDrawn() {
    Node* gauge = Screen() ? Screen()->GetNode()->Find("Content/Panel/Contents/Task/Progress/Gauge") : nullptr;
    return gauge && std::ranges::any_of(gauge->GetAllInChildren<UISprite>(),
                                        [](const UISprite* sprite) { return sprite->GetNode()->IsActive(); });
}

Messages::Pet Kept(const std::string& id, uint16_t type, const std::string& name, int level) {
    Messages::Pet pet{.EntityId = id, .EntityType = type, .TamerEntityId = "online-robin", .Name = name};
    pet.Stat.Size = 1;
    pet.Stat.Life = Gauge::Constant(100, 0, 90);
    pet.Stat.Hungry = Gauge::Constant(100, 0, 70);
    // Twenty days of life, of which eight have gone, as the island tells a grown pet's age.
    constexpr double Day = 86400;
    const double now = Times::ServerNow();
    pet.Stat.AgingSince = now - 8 * Day;
    pet.Stat.AgingUntil = now + 12 * Day;
    pet.Statistics.Level = level;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::LifeSpan] = 20 * Day;
    pet.CageInfo = Messages::CageInfo{.RegionId = "online-island"};
    return pet;
}

void PushCage(Online::OnlineWorld& world, const Artifact& cage, std::vector<Messages::Pet> pets,
              OrderedMap<std::string, Messages::TaskStatus> tasks = {}) {
    Messages::ArtifactState state = cage.ArtifactState;
    const auto kept = static_cast<uint8_t>(pets.size());
    state.Cage = Messages::GrowCage{.Size = 3,
                                    .RemainSize = static_cast<uint8_t>(3 - kept),
                                    .Pets = {.Data = std::move(pets)},
                                    .Tasks = std::move(tasks)};
    world.Push(state);
}

/// The pets that roam the cage's pen, each once and inside the pen's inner tiles.
std::vector<std::string> Roaming(const Artifact& cage) {
    const auto* pen = cage.GetArtifactComponent<Cage>();
    std::vector<std::string> ids;
    if (!pen) return ids;
    const Vector3 from = pen->MinArea(), to = pen->MaxArea();
    for (const auto& [id, animal] : pen->Animals()) {
        if (!animal) continue;
        const Vector3 at = animal->CurrentPosition();
        if (at.x >= from.x - 1 && at.x <= to.x + 1 && at.z >= from.z - 1 && at.z <= to.z + 1) ids.push_back(id);
    }
    return ids;
}

GrowCagePetListItemWidget* RowOf(const std::string& petId) {
    for (auto* row : Screen()->List().Rows())
        if (row->GetNode()->IsActive() && row->Pet && row->Pet->EntityId == petId) return row;
    return nullptr;
}

} // namespace

JOURNEY(online_grow_cage) {
    Online::OnlineWorld world(Online::Fixture::Named("grow_cage"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };
    // The cage's new state comes only with what the server granted, as the server sends it.
    const auto granted = [&](const char* name) {
        player.Wait(0.5);
        return world.TimesGranted(name) == 1;
    };

    player.Step("a grow cage with one pet in it");
    // Right of the player and a little lower, so that the whole pen is in view.
    Messages::AppearArtifact record{.EntityId = "grow-cage-1",
                                    .EntityType = GrowCageType,
                                    .IsAlive = true,
                                    .Tile = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(0, -3),
                                    .Size = {3, 3}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("grow_cage");
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Durability = Gauge::Constant(300, 0, 280);
    world.Push(record);
    player.WaitUntil("the grow cage", [] { return ArtifactManager::Instance()->Find("grow-cage-1") != nullptr; });
    Artifact& cage = *ArtifactManager::Instance()->Find("grow-cage-1");
    const Messages::Pet fern = Kept("online-pet-fern", 3003, "Fern", 9);
    PushCage(world, cage, {fern});
    player.WaitUntil("the cage's state", [&] { return cage.ArtifactState.Cage.As<Messages::GrowCage>() != nullptr; });
    player.WaitUntil("the pet roaming its pen",
                     [&] { return Roaming(cage) == std::vector<std::string>{"online-pet-fern"}; });
    // Nobody's own pet in a cage: marked as another player's would be.
    player.WaitUntil("the kept pet marked on the map", [] { return MapSteps::PetMarkerSize("online-pet-fern") == 10; });
    player.Wait(1);
    player.Look("grow_cage_outside");
    StructureRing::Choose(player, cage, Interaction::Cage, "grow_cage_ring");
    player.WaitUntil("the grow cage screen", [] { return Screen() && Screen()->IsOpened(); });
    player.WaitUntil("its first pet chosen", [] { return Screen()->SelectedPet() == "online-pet-fern"; });
    player.Expect(Screen()->Panel().FeedButton().GetNode()->IsActive(), "the idle pet's buttons");
    player.Expect(Screen()->List().Rows().size() == 2 && !Screen()->List().Rows().front()->Pet,
                  "the row that adds a pet first");
    player.Wait(1);
    player.Look("grow_cage");

    player.Step("putting a pet of the herd in");
    player.ClickAt(Player::CenterOf(*Screen()->List().Rows().front()->GetNode()));
    const auto picker = [] { return UIManager::Popup()->FindTooltip<SelectPetPopup>(); };
    player.WaitUntil("the herd's pets that are in no cage",
                     [&] { return picker() && picker()->IsVisible() && picker()->Rows().size() == 1; });
    player.ClickAt(Player::CenterOf(*picker()->Rows().front()->GetNode()));
    player.Wait(0.3);
    player.Expect(picker()->CapacityLabel()->GetText().find("2") != std::string::npos, "the room it would take");
    player.Look("grow_cage_put_in");
    player.ClickAt(Player::CenterOf(*picker()->ConfirmButton().GetNode()));
    player.WaitUntil("the pet put in", [&] { return heard("PutInCage") == 1; });
    const Messages::Pet clover = Kept("online-pet-clover", 3001, "Clover", 12);
    if (granted("PutInCage")) PushCage(world, cage, {fern, clover});
    player.WaitUntil("the new pet chosen", [] { return Screen()->SelectedPet() == "online-pet-clover"; });
    player.WaitUntil("both pets in the pen",
                     [&] { return Roaming(cage) == std::vector<std::string>{"online-pet-clover", "online-pet-fern"}; });

    player.Step("starting a production");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().ProductionButton().GetNode()));
    const auto tasks = [] { return UIManager::Popup()->FindTooltip<SelectPetTaskPopup>(); };
    // The server leaves the first asking unanswered: the popup says so, and asks again at the player's word.
    player.WaitUntil("the popup to give up waiting for the list", [&] {
        const Node* note = tasks() && tasks()->IsVisible() ? tasks()->GetNode()->Find("Content/Unanswered") : nullptr;
        return note && note->IsActive();
    });
    player.Expect(player.Read("SelectPetTaskPopup/Content/Unanswered/Text") ==
                      L10N::T::_("서버가 제때 응답하지 않았습니다."),
                  "the popup to say that the server did not answer");
    player.Look("grow_cage_tasks_unanswered");
    player.Click("SelectPetTaskPopup/Content/Unanswered/Retry");
    player.WaitUntil("the productions it may start",
                     [&] { return tasks() && tasks()->IsVisible() && tasks()->Rows().size() == 1; });
    player.Expect(tasks()->Rows().front()->TaskId() == "forage", "only the production, not the training");
    player.Wait(0.5);
    player.Look("grow_cage_tasks");

    player.Step("what a production yields");
    const auto rewards = tasks()->GetNode()->GetAllInChildren<SelectPetTaskRewardItemWidget>();
    player.Expect(!rewards.empty(), "the production's yield shown");
    player.ClickAt(Player::CenterOf(*rewards.front()->GetNode()));
    const auto named = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    player.WaitUntil("the yield named", [&] { return named() && named()->IsVisible(); });
    player.Wait(0.3);
    player.Look("grow_cage_task_yield");
    // Drawn over the popup that it came from: on its layer, in a panel over all of the popup's.
    {
        const Node& popup = *tasks()->GetNode();
        int highest = popup.GetInParents<UIPanel>()->GetDepth();
        for (const UIPanel* panel : popup.GetAllInChildren<UIPanel>()) highest = std::max(highest, panel->GetDepth());
        const UIPanel* drawn = named()->Widget().Panel();
        player.Expect(drawn && drawn->GetNode()->Layer == popup.Layer && drawn->GetDepth() > highest,
                      "the yield's name drawn over the popup");
    }
    named()->Hide();
    player.ClickAt(Player::CenterOf(*tasks()->Rows().front()->SelectButton().GetNode()));
    player.WaitUntil("the task started", [&] { return heard("StartPetTask") == 1; });
    player.WaitUntil("the task popup closed", [&] { return !tasks()->IsVisible(); });
    // The island tells a task that it starts over the whole of the task's time in the table.
    const double since = Times::ServerNow();
    const Yaml::PetTask* forage = Yaml::PetTasks::Get("forage");
    player.Expect(forage != nullptr, "the task in the table");
    const double span = forage ? forage->Duration : 0;
    const Messages::TaskStatus started{.TaskId = "forage", .Since = since, .Until = since + span};
    if (granted("StartPetTask")) PushCage(world, cage, {fern, clover}, {{"online-pet-clover", started}});
    player.WaitUntil("the task running", [] { return Screen()->Panel().StopButton().GetNode()->IsActive(); });
    player.Expect(!Screen()->Panel().TaskName().GetText().empty(), "the task named");
    player.Expect(TaskGaugeDrawn(), "the running task's gauge drawn");

    player.Step("feeding the working pet");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().TaskFeedButton().GetNode()));
    const auto feeding = [] { return UIManager::Popup()->FindTooltip<PetItemInteractionPopup>(); };
    player.WaitUntil("the feeding popup", [&] { return feeding() && feeding()->IsVisible(); });
    player.ClickAt(Player::CenterOf(*feeding()->Grid()->FindIcon("leaf-0")->GetNode()));
    player.Wait(0.3);
    const PetTaskProgressWidget& progress = feeding()->TaskProgress();
    player.Expect(progress.PredictedProgress().value_or(0) > progress.Progress(),
                  "the leaf predicted to bring the task's end nearer: " + progress.TimerText());
    const std::string age(feeding()->AgeLabel().GetText());
    player.Expect(age.find(L10N::T::_("노화된")) == std::string::npos && age.find("MAX") == std::string::npos,
                  "the days that the pet has left of its lifespan: " + age);
    player.Look("grow_cage_feeding");
    player.ClickAt(Player::CenterOf(*feeding()->ConfirmButton().GetNode()));
    player.WaitUntil("the food given in the cage", [&] { return heard("FeedInCage") == 1; });
    player.WaitUntil("the leaf gone from the bag", [] { return !InventorySystem::Instance()->FindItem("leaf-0"); });
    // The leaf's nutrition takes the island's ten minutes off the task. The journey does not wait out the rest: the
    // world tells the task as it stands in its last seconds, over the span that the food left it.
    if (granted("FeedInCage")) {
        const double until = Times::ServerNow() + TaskSeconds;
        PushCage(world, cage, {fern, clover},
                 {{"online-pet-clover", {.TaskId = "forage", .Since = until - (span - FedSeconds), .Until = until}}});
    }

    player.Step("the task ends by itself");
    player.WaitUntil("the row marks it done", [] { return RowOf("online-pet-clover")->ShowsFinished(); }, 20);
    player.WaitUntil(
        "the panel offers to collect it", [] { return Screen()->Panel().CollectButton().GetNode()->IsActive(); }, 5);
    player.Expect(!TaskGaugeDrawn(), "no gauge left empty beside the done mark");
    player.Wait(0.5);
    player.Look("grow_cage_done");

    player.Step("collecting the task");
    player.ClickAt(Player::CenterOf(*Screen()->Panel().CollectButton().GetNode()));
    player.WaitUntil("the task collected", [&] { return heard("FinishPetTask") == 1; });
    Messages::Pet grown = clover;
    grown.Statistics.Level = 13;
    if (granted("FinishPetTask")) PushCage(world, cage, {fern, grown});
    player.WaitUntil("the pet idle again", [] { return Screen()->Panel().FeedButton().GetNode()->IsActive(); });
    player.Expect(Screen()->SelectedPet() == "online-pet-clover", "the same pet still chosen");

    player.Step("a pet taken out leaves the pen");
    PushCage(world, cage, {grown});
    player.WaitUntil("only the grown pet in the pen",
                     [&] { return Roaming(cage) == std::vector<std::string>{"online-pet-clover"}; });
    player.WaitUntil("the pet taken out no longer marked",
                     [] { return MapSteps::PetMarkerSize("online-pet-fern") == 0; });
    player.Expect(MapSteps::PetMarkerSize("online-pet-clover") == 10, "the pet still kept marked");
}

} // namespace Tarvish::Testing
