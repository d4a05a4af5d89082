// A pet's growth: the milestone wheel ready, landed on an attribute and on a special action, the growth help on its
// pages, and a grow cage with a pet at work, one done and one idle, with its task list.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/screens/pets/DomesticCageGroup.h"
#include "ui/screens/pets/GrowCageGroup.h"
#include "ui/screens/pets/GrowCagePetListWidget.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetMilestoneHelpPage.h"
#include "ui/screens/pets/PetMilestoneHelpPopup.h"
#include "ui/screens/pets/PetMilestoneHelpTabWidget.h"
#include "ui/screens/pets/PetMilestonePickGroup.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/pets/SelectPetTaskPopup.h"

namespace Tarvish::Gallery {

namespace {

using Derived = Shared::Ability::Derived;

// Sample timestamps are written as offsets from this predicted server time, so a task that is a
// third done looks the same whenever the picture is taken.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Prepare must have run first: the pet's tamer is read from GameManager::PlayerId, which Prepare
// fills when it is empty. The id and name are taken by value and moved into the record.
Messages::Pet GrowingPet(std::string id, uint16_t type, std::string name, int level) {
    Messages::Pet pet{
        .EntityId = std::move(id), .EntityType = type, .TamerEntityId = GameManager::PlayerId, .Name = std::move(name)};
    pet.Rank = Shared::Animal::PetRank::B;
    // Size 1 matters to SampleCage, where three such pets take three of four places. AgingUntil
    // lies 11 days ahead, 950400 seconds.
    pet.Stat = {.Size = 1,
                .Life = Gauge::Constant(120, 0, 96),
                .Hungry = Gauge::Constant(100, 0, 64),
                .Tags = {{"swift", 2}, {"hardy", 1}},
                .LastMilestoneAccepted = true,
                .AgingUntil = Now() + 86400 * 11};
    pet.Statistics = {.Level = level, .Exp = 140, .RequiredExp = 400};
    // Only the first milestone is acquired. A pet of level 12, as Clover is, has passed the level
    // 10 milestone without an attribute for it, while those of level 7 and 9 have not reached it.
    // ShowHelp reads the second entry by index, so the order counts.
    pet.Statistics.MilestonesInformation = {{.Level = 5, .MilestoneTableId = 1, .TagId = "swift", .Acquired = true},
                                            {.Level = 10, .MilestoneTableId = 2},
                                            {.Level = 20, .MilestoneTableId = 3}};
    return pet;
}

// Both lists name the same four tags in the same order, so that they can be compared one by one:
// swift goes from 2 to 3, sleepy from 3 to 2, hardy and keen stay. ShowPick lands on hardy, so
// that tag has to remain among them.
Messages::MilestoneCandidates Candidates() {
    return {.Result = {{"swift", 3}, {"hardy", 4}, {"keen", 1}, {"sleepy", 2}},
            .Original = {{"swift", 2}, {"hardy", 4}, {"keen", 1}, {"sleepy", 3}}};
}

// Has to come first in a sample, before a pet or a structure is built. Each call puts a fresh
// Region in place, but keeps a PlayerId that is already set.
void Prepare() {
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::Region = std::make_shared<Region>();
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "gallery-player";
    LoadModels();
}

// Advances the scene in frames of 0.1 s, so Steps(12) is 1.2 s of animation.
void Steps(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Step(0.1);
}

enum class Pick { Ready, Attribute, Skill };

// Works in two phases: the screen is opened and given 1.2 s, then a result is set for Attribute
// and Skill and 2 s more pass. Ready gets no result and just runs on, 3.2 s in all.
void ShowPick(Node& screen, Pick shown) {
    Prepare();
    auto& pick = *screen.Get<PetMilestonePickGroup>();
    auto pet = GrowingPet("pet-clover", 3001, "Clover", 12);
    if (shown == Pick::Skill) {
        // With each milestone acquired and level 60, far above the last milestone at 20, no
        // attribute is left to find and only the special action remains.
        for (auto& milestone : pet.Statistics.MilestonesInformation) milestone.Acquired = true;
        pet.Statistics.Level = 60;
        // A special action drawn and not drawn again yet: it opens on that draw, with the price of another.
        pet.Statistics.AvailableActiveSkill = {{.SkillId = "sprint", .Rank = Shared::Pet::SkillRank::B}};
        pet.Stat.RetryCost = Money(30, Shared::Economy::Currency::Gem);
        pick.ShowPetActiveSkillPick(pet, {});
    } else {
        pick.ShowPetMilestonePick(pet, 2, {});
        // The candidates are handed straight to the wheel, after the screen has been opened for
        // the pet.
        pick.Wheel().Show(Candidates());
    }
    Steps(12);
    if (shown == Pick::Attribute) {
        // The selected tag is one of the four that Candidates put on the wheel.
        Messages::MilestoneResult result{.SelectedTagId = "hardy",
                                         .RetryCost = Money(20, Shared::Economy::Currency::Gem)};
        // The old and the new values use the same five abilities, so each has its counterpart.
        // Life spans are in seconds: 864000 is 10 days and 950400 is 11, a gain of one day.
        result.OriginalStat = {{Derived::LifeMax, 120},
                               {Derived::HungryMax, 100},
                               {Derived::LifeSpan, 864000},
                               {Derived::Defense, 20},
                               {Derived::InventoryCapacity, 12}};
        result.NewStat = {{Derived::LifeMax, 150},
                          {Derived::HungryMax, 110},
                          {Derived::LifeSpan, 950400},
                          {Derived::Defense, 26},
                          {Derived::InventoryCapacity, 14}};
        // The draw brought an item, already in the bag.
        Inventory& bag = InventorySystem::Instance()->PlayerInventory();
        // Takes out the herb of an earlier run, so that the bag holds one item with this id
        // however often the sample is shown. Other items stay.
        std::erase_if(bag.Items, [](const auto& item) { return item->Id == "bag-herb"; });
        auto herb = InventorySystem::GetOrMakeItemData({.Id = "bag-herb", .Prototype = "calming_herb", .Level = 1});
        // The record was built without a name, so the item takes that of its prototype.
        herb->Name = herb->PrototypeName;
        bag.Items.push_back(std::move(herb));
        // The result refers to the item by id alone, so this must equal the id of the herb just
        // put in the bag. The pointer itself was moved away and is empty by now.
        result.RewardItemId = "bag-herb";
        pick.SetResult(result, true);
    } else if (shown == Pick::Skill) {
        // Skill, rank and price repeat what was set on the pet above, so the result agrees with
        // the draw that the screen opened on.
        pick.SetResult(Messages::DrawSkillResult{.Skill = {.SkillId = "sprint", .Rank = Shared::Pet::SkillRank::B},
                                                 .RetryCost = Money(30, Shared::Economy::Currency::Gem)},
                       true);
    }
    Steps(20);
}

// Tips is the popup as it opens; List and Graph share the other page and differ by one flag.
enum class Help { Tips, List, Graph };

void ShowHelp(Node& node, Help page) {
    Prepare();
    auto& popup = *node.Get<PetMilestoneHelpPopup>();
    const auto pet = GrowingPet("pet-clover", 3001, "Clover", 12);
    popup.Set(pet);
    popup.Show();
    Steps(3);
    if (page != Help::Tips) {
        popup.ShowActiveSkillPage();
        // Index 1 is the level 10 milestone. The title's "Lv. 10" below is written by hand, so a
        // change to the list in GrowingPet has to be followed here.
        const auto milestone = pet.Statistics.MilestonesInformation[1];
        popup.TabWidget().SelectMilestone(1);
        popup.InfoPage().ShowTitle(L10N::T::_("{0} 에 발견할 수 있는 속성", "Lv. 10"));
        popup.InfoPage().ShowMilestoneCandidates(milestone, Candidates(), page == Help::Graph, true);
    }
    Steps(15);
}

constexpr uint16_t GrowCageType = 6080;

// Returns the structure that ArtifactManager holds, not a copy, so the caller does not own it. The
// record is kept after AddArtifact because its id is needed for the lookup.
Artifact& SampleCage() {
    Messages::AppearArtifact record{
        .EntityId = "gallery-grow-cage", .EntityType = GrowCageType, .IsAlive = true, .Tile = {20, 20}, .Size = {3, 3}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("grow_cage");
    // The id stands in the record, its display and its states; copying it from one place keeps the
    // three equal.
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Durability = Gauge::Constant(300, 0, 280);
    auto working = GrowingPet("pet-clover", 3001, "Clover", 12);
    auto done = GrowingPet("pet-dash", 3002, "Dash", 7);
    auto idle = GrowingPet("pet-fern", 3003, "Fern", 9);
    idle.Stat.IsOld = true;
    // What a pet is doing is decided by Tasks, keyed by pet id. Clover began 600 s ago and has
    // 1200 s left, a third of 1800 s; Dash's task ended 5 s ago; Fern has no entry and is idle.
    // Three pets of size 1 in a cage of 4 leave RemainSize 1.
    record.States.Cage =
        Messages::GrowCage{.Size = 4,
                           .RemainSize = 1,
                           .Pets = {.Data = {working, done, idle}},
                           .Tasks = {{"pet-clover", {.TaskId = "forage", .Since = Now() - 600, .Until = Now() + 1200}},
                                     {"pet-dash", {.TaskId = "run_laps", .Since = Now() - 3600, .Until = Now() - 5}}}};
    ArtifactManager::Instance()->AddArtifact(record);
    return *ArtifactManager::Instance()->Find(record.EntityId);
}

void ShowGrowCage(Node& screen, bool aged) {
    Prepare();
    auto& cage = *screen.Get<GrowCageGroup>();
    cage.Open(SampleCage());
    Steps(3);
    // Fern has outlived its years.
    if (aged) {
        // The id must match the one in SampleCage, and index 2 is Fern by the order of the pets
        // there. The size check guards that index; without a match nothing is selected and the
        // plain cage is shown.
        const auto kept = PetUtil::GetGrowCage(ArtifactManager::Instance()->Find("gallery-grow-cage"));
        // Raises the list's own selection event, so the screen reacts through its handlers without
        // a touch being played.
        if (kept && kept->Pets.Data.size() > 2) cage.List().Selected.Raise(kept->Pets.Data[2]);
    }
    Steps(15);
}

/// Answers the cage's task list as the server would.
class TaskListAnswer final : public Network::IConnectionHook {
public:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        // Claims just the request for the task list and returns false for other messages.
        if (!msg.As<Messages::GetAvailableTask>()) return false;
        // The answer carries the sequence number of the request, which ties the two together. The
        // two ids are the tasks that SampleCage has running and finished.
        connection.PushPacket(Messages::AvailableTask{.Tasks = {"forage", "run_laps"}}, sequence);
        return true;
    }
};

void ShowTasks(Node& node) {
    Prepare();
    // Static, because the connection is given its address: should an exception leave this function
    // before RemoveHook, the pointer would still lead to a living object.
    static TaskListAnswer answer;
    // The hook is in place before the popup is set up and shown, so a request sent at either
    // moment meets it.
    Connections::Frontend().AddHook(&answer);
    auto& popup = *node.Get<SelectPetTaskPopup>();
    popup.SetTitle(L10N::T::_("얼마나 채집하시겠습니까?"))
        .SetPet(GrowingPet("pet-clover", 3001, "Clover", 12))
        .SetCage(&SampleCage());
    popup.Show();
    for (int frame = 0; frame < 10; ++frame) {
        // The connection has to be processed between frames, so that the packet pushed by the hook
        // is taken in while the popup is open.
        Connections::Frontend().Process();
        Frame::Step(0.1);
    }
    Connections::Frontend().RemoveHook(&answer);
}

constexpr uint16_t TamingPenType = 6037;

// One rein for each state: without times, under way, and tamed. ShowTamingPen picks them by ItemId
// and ShowReinChoice takes the second by index, so both ids and order are relied on.
std::vector<Messages::DomesticationInfo> SampleReins() {
    // Read once, so that the start and end of the taming lie exactly 3600 s apart, equal to
    // TotalTime: 1200 s gone and 2400 s to go.
    const double now = Now();
    return {{.ItemId = "rein-wild",
             .EntityType = 2002,
             .PetEntityType = 3002,
             .Level = 6,
             .TotalTime = 3600,
             .DomesticateSuccessRate = 0.4f,
             .DomesticationSuccessMaxRate = 0.8f,
             .EatableTags = {"feed_herb"}},
            {.ItemId = "rein-taming",
             .EntityType = 2001,
             .PetEntityType = 3001,
             .Level = 9,
             .TotalTime = 3600,
             .DomesticateSince = now - 1200,
             .DomesticateUntil = now + 2400,
             .DomesticateSuccessRate = 0.55f,
             .DomesticationSuccessMaxRate = 0.8f,
             .EatableTags = {"feed_herb"},
             .DomesticationInProgress = true},
            {.ItemId = "rein-tamed",
             .EntityType = 2003,
             .PetEntityType = 3003,
             .Level = 4,
             .Rank = Shared::Animal::PetRank::A,
             .Domesticated = true}};
}

// Built like SampleCage, under an id of its own. It stands at tile 30 while the cage stands at 20,
// and both are 3 wide, so the two do not overlap.
Artifact& SamplePen() {
    Messages::AppearArtifact record{.EntityId = "gallery-taming-pen",
                                    .EntityType = TamingPenType,
                                    .IsAlive = true,
                                    .Tile = {30, 20},
                                    .Size = {3, 3}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("domestic_cage");
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Durability = Gauge::Constant(300, 0, 280);
    record.States.DomesticCage = Messages::DomesticCage{.Size = 8, .RemainSize = 2, .Reins = SampleReins()};
    ArtifactManager::Instance()->AddArtifact(record);
    return *ArtifactManager::Instance()->Find(record.EntityId);
}

void ShowTamingPen(Node& screen, const std::string& rein) {
    Prepare();
    auto& pen = *screen.Get<DomesticCageGroup>();
    pen.Open(SamplePen());
    Steps(3);
    const auto reins = SampleReins();
    // Matches by ItemId, since this list is built anew and is not the one inside the pen. An
    // unknown id selects nothing.
    const auto chosen = std::ranges::find(reins, rein, &Messages::DomesticationInfo::ItemId);
    if (chosen != reins.end()) pen.SelectRein(*chosen);
    Steps(15);
}

/// A rein and food in the bag, as the server describes them.
void FillBagWithReinsAndFood() {
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    // Empties the whole bag, so the popup has just the two items below to choose from.
    bag.Items.clear();
    Messages::Item rein{.Id = "bag-rein", .Prototype = "reins_reedrunner", .Level = 5, .Size = 2};
    // The types, duration and success rate agree with rein-wild in SampleReins.
    rein.Ext = Messages::Reins{.PetEntityType = 3002,
                               .VehicleEntityType = 2002,
                               .Size = 2,
                               .DomesticateDuration = 3600,
                               .DomesticateSuccessRate = 0.4f};
    Messages::Item food{.Id = "bag-leaf", .Prototype = "leaf", .Level = 3};
    // The tag has to be one of the EatableTags in SampleReins, which all ask for feed_herb where
    // they name a food.
    food.Tags.push_back({.Id = "feed_herb", .Level = 1});
    Messages::Performance performance{.Id = "pet_food"};
    performance.Nums["vigor"] = 12;
    performance.Nums["energy"] = 20;
    performance.Nums["affinity"] = 10;
    food.Performance.push_back(std::move(performance));
    for (const auto& record : {rein, food}) {
        auto item = InventorySystem::GetOrMakeItemData(record);
        item->Name = item->PrototypeName;
        bag.Items.push_back(std::move(item));
    }
}

// The bag is filled before the popup is set up, and the item is selected by id only after the
// popup has had 0.3 s of frames.
void ShowReinChoice(Node& node, bool feeding) {
    Prepare();
    FillBagWithReinsAndFood();
    auto& popup = *node.Get<PetItemInteractionPopup>();
    if (feeding) {
        // Index 1 is rein-taming, the one whose taming is in progress.
        popup.SetAsFeeding(SampleReins()[1], {});
    } else {
        popup.SetAsReinSelection(Messages::DomesticCage{.Size = 8, .RemainSize = 2, .Reins = SampleReins()}, {});
    }
    popup.Show();
    Steps(3);
    popup.Grid()->SelectItem(feeding ? "bag-leaf" : "bag-rein", true, false);
    Steps(5);
}

// Runs during static initialisation. The && chain registers in order and stops at the first call
// that returns false, leaving the later samples out.
const bool registered =
    AddSample(
        "ui/screens/pets/PetMilestonePickGroup", [](Node& screen) { ShowPick(screen, Pick::Ready); }, "ready") &&
    AddSample(
        "ui/screens/pets/PetMilestonePickGroup", [](Node& screen) { ShowPick(screen, Pick::Attribute); }, "result") &&
    AddSample(
        "ui/screens/pets/PetMilestonePickGroup", [](Node& screen) { ShowPick(screen, Pick::Skill); }, "special") &&
    AddSample(
        "Popup/PetMilestoneHelpPopup", [](Node& node) { ShowHelp(node, Help::Tips); }, "tips") &&
    AddSample(
        "Popup/PetMilestoneHelpPopup", [](Node& node) { ShowHelp(node, Help::List); }, "candidates") &&
    AddSample(
        "Popup/PetMilestoneHelpPopup", [](Node& node) { ShowHelp(node, Help::Graph); }, "graph") &&
    AddSample("ui/screens/pets/GrowCageGroup", [](Node& screen) { ShowGrowCage(screen, false); }) &&
    AddSample(
        "ui/screens/pets/GrowCageGroup", [](Node& screen) { ShowGrowCage(screen, true); }, "aged") &&
    AddSample("Popup/SelectPetTaskPopup", ShowTasks) &&
    AddEntrySample(
        "ui/screens/pets/DomesticCageGroup", [](Node& screen) { ShowTamingPen(screen, "rein-wild"); }, "wild") &&
    AddEntrySample(
        "ui/screens/pets/DomesticCageGroup", [](Node& screen) { ShowTamingPen(screen, "rein-taming"); }, "taming") &&
    AddEntrySample(
        "ui/screens/pets/DomesticCageGroup", [](Node& screen) { ShowTamingPen(screen, "rein-tamed"); }, "tamed") &&
    AddSample(
        "Popup/PetItemInteractionPopup", [](Node& node) { ShowReinChoice(node, false); }, "reins") &&
    AddSample("Popup/PetItemInteractionPopup", [](Node& node) { ShowReinChoice(node, true); }, "taming");

} // namespace

} // namespace Tarvish::Gallery
