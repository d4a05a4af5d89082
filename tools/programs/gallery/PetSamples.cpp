// The pet screen with a few pets held, grazing and in a cage, and without any.
#include "SampleWorld.h"
#include "Samples.h"

#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "data/items/Tags.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/progression/Statistics.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/tags/TagItemWidget.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/pets/PetInfoWidget.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/screens/pets/PetResetRankPopup.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/toolkit/events/PointerEvents.h"

#include <stdexcept>

namespace Tarvish::Gallery {

namespace {

using Derived = Shared::Ability::Derived;

// Prepare does not need to run for the pet's owner here, as no tamer is set. The clock is read
// once, so both ends of the pet's life are measured from the same moment.
Messages::Pet SamplePet(std::string id, uint16_t type, std::string name, int level) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::Pet pet{.EntityId = std::move(id), .EntityType = type, .Name = std::move(name)};
    pet.Rank = Shared::Animal::PetRank::B;
    // The life runs from 3 days ago to 11 days and 5 hours ahead, 14 days and 5 hours in all, so
    // about a fifth of it is over.
    pet.Stat = {.Size = 2,
                .InventoryUsage = 3,
                .Life = Gauge::Constant(120, 0, 96),
                .Hungry = Gauge::Constant(100, 0, 64),
                .EatableTags = {"fruit", "vegetable"},
                .Tags = {{"swift", 2}, {"sturdy", 1}},
                .AgingSince = now - 86400 * 3,
                .AgingUntil = now + 86400 * 11 + 3600 * 5};
    pet.Statistics = {.Level = level, .Exp = 140, .RequiredExp = 400};
    // The first attribute found and accepted; the pet now works toward the next ones.
    pet.Statistics.MilestonesInformation = {{.Level = 5, .MilestoneTableId = 1, .TagId = "swift", .Acquired = true},
                                            {.Level = 10, .MilestoneTableId = 2},
                                            {.Level = 20, .MilestoneTableId = 3},
                                            {.Level = 30, .MilestoneTableId = 4}};
    pet.Stat.LastMilestoneAccepted = true;
    // LifeSpan is not among these; ShowFeeding adds it for itself.
    pet.Statistics.DerivedAbilities = {{Derived::InventoryCapacity, 12},
                                       {Derived::Speed, 420},
                                       {Derived::Attack, 38},
                                       {Derived::Defense, 21},
                                       {Derived::Accuracy, 64}};
    return pet;
}

// Held and grazing pets go in separate lists. Other samples find these pets by id or by position,
// so both must be kept when the set is changed.
Messages::PetsInfo SamplePets() {
    Messages::PetsInfo info{.GrazableCount = 3};
    auto caged = SamplePet("pet-bramble", 3003, "Bramble", 4);
    // Being in a cage is told by CageInfo alone: the pet still belongs to the held list. The
    // island's name is the one that CageIslandAnswer gives.
    caged.CageInfo =
        Messages::CageInfo{.RegionId = "region-home", .RegionName = std::string("Mossy Cove"), .Tile = {12, 30}};
    auto old = SamplePet("pet-pebble", 3001, "Pebble", 21);
    // The flag and the time are set together, so they agree: the life that SamplePet let run for
    // 11 more days ended a minute ago.
    old.Stat.IsOld = true;
    old.Stat.AgingUntil = Connections::Frontend().GetPredictedServerTime() - 60;
    // ShowSwap keeps the first three and selects Dash, so Dash has to stay among them.
    info.Pets.Data = {SamplePet("pet-clover", 3001, "Clover", 12), SamplePet("pet-dash", 3002, "Dash", 7), caged, old};
    auto grazing = SamplePet("pet-fern", 3003, "Fern", 9);
    // Grazing for ten minutes.
    grazing.Stat.GrazedAt = Connections::Frontend().GetPredictedServerTime() - 600;
    info.GrazedPets.Data = {grazing};
    return info;
}

// Sets up the shared state and returns the screen's PetGroup. The popup samples call it for the
// set-up alone and leave the result unused, since their node is a popup.
PetGroup* Prepare(Node& screen) {
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::Region = std::make_shared<Region>();
    // The preview's stage and the animals' models.
    LoadModels();
    Messages::Statistics statistics{.Level = 20};
    statistics.DerivedsAbilities[Derived::MaxTamingPet] = 6;
    // Handled as if the message had come from the server, and before a pet list is set, so the
    // limit of 6 pets is known by the time the list appears.
    Connections::Frontend().Handle(statistics);
    return screen.Get<PetGroup>();
}

// An info without a value skips the choice of a tab. That is not the same as an empty PetsInfo,
// which the "empty" sample passes and which does select its tab. The 40 frames give the screen 4 s
// to settle.
void Show(Node& screen, const std::optional<Messages::PetsInfo>& info, PetOwnType tab) {
    auto& pets = *Prepare(screen);
    pets.SetPetList(info);
    if (info) pets.SelectTab(static_cast<int>(tab));
    for (int frame = 0; frame < 40; ++frame) Frame::Step(0.1);
}

/// A held pet with one of its traits touched, which explains itself beside it.
void ShowTraitExplained(Node& screen) {
    Show(screen, SamplePets(), PetOwnType::Holding);
    // Touches the first tag that is visible, has its data and has a description to show, then
    // stops, so one explanation is open. If none qualifies, the picture is that of the held pets.
    for (TagItemWidget* tag : screen.GetAllInChildren<TagItemWidget>()) {
        if (!tag->GetNode()->IsActive() || !tag->Tag() || tag->Tag()->Description.IsEmpty()) continue;
        tag->OnClick();
        break;
    }
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1);
}

/// A pet that has drawn its special action: its track lists it beside the button to draw again, and a touch on it
/// explains it.
void ShowSkilled(Node& screen) {
    auto pet = SamplePet("pet-clover", 3001, "Clover", 40);
    // Level 40 is above the last milestone, at 30, so marking each one acquired fits the level and
    // leaves the special action as what comes next.
    for (auto& milestone : pet.Statistics.MilestonesInformation) milestone.Acquired = true;
    pet.Statistics.AvailableActiveSkill = {{.SkillId = "sprint", .Rank = Shared::Pet::SkillRank::B}};
    Messages::PetsInfo info{.GrazableCount = 3};
    info.Pets.Data = {pet};
    Show(screen, info, PetOwnType::Holding);
    // The entries are found by node names: children of "Skills" whose own name starts with
    // "Skill". Renaming them in the scene would leave this sample without its touch.
    Node& skills = *screen.Get<PetGroup>()->Preview().Milestones().GetNode()->Find("Skills");
    for (Node* entry : skills.Children()) {
        if (!entry->IsActive() || !entry->Name.starts_with("Skill")) continue;
        // Raises the click on the entry itself, so its explanation opens through the same event as
        // a player's touch.
        PointerEvents::Get(entry)->Clicked.Raise(entry);
        break;
    }
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1);
}

/// Tells the cage's island as the server would.
class CageIslandAnswer final : private Network::IConnectionHook {
public:
    // Registers for exactly as long as the object lives, so an exception while the sample runs
    // still removes the hook.
    CageIslandAnswer() { Connections::Frontend().AddHook(this); }
    ~CageIslandAnswer() { Connections::Frontend().RemoveHook(this); }
    // The connection knows this object by its address. A copy would never have been registered,
    // yet its destructor would call RemoveHook for itself.
    CageIslandAnswer(const CageIslandAnswer&) = delete;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        // The region takes its id from the request, and the reply the request's sequence number,
        // so it answers whichever region was asked for. Other messages get no reply, but the hook
        // returns true for them as well.
        if (const auto* asked = msg.As<Messages::GetRegion>())
            connection.PushPacket(
                Messages::Region{.Id = asked->RegionId, .TemplateId = "ri20tr_1", .Name = "Mossy Cove"}, sequence);
        return true;
    }
};

/// A pet kept in a cage: where the cage stands, with its island's colour and biome.
void ShowCaged(Node& screen) {
    // Declared before the screen is shown, so that it hears requests sent while the list is
    // filled, and kept to the end of the function.
    CageIslandAnswer answer;
    Show(screen, SamplePets(), PetOwnType::Holding);
    auto& pets = *screen.Get<PetGroup>();
    // The id is that of the caged pet in SamplePets. If it is not found, the selection stays as it
    // was.
    if (const auto caged = pets.FindPet("pet-bramble")) pets.OnPetSelect(*caged);
    for (int frame = 0; frame < 12; ++frame) {
        // The hook's reply is taken in here, between frames, which is why this does not simply
        // step as the other samples do.
        Connections::Frontend().Process();
        Frame::Step(0.1);
    }
}

void ShowSwap(Node& node) {
    Prepare(node);
    auto pets = SamplePets().Pets.Data;
    // Cuts off Pebble, the last of the four, leaving Clover, Dash and Bramble.
    pets.resize(3);
    auto& popup = *node.Get<SelectPetPopup>();
    popup.SetTitle(L10N::T::_("동물 교체"))
        .SetInfo(L10N::T::_("방목 중인 동물이 가득 찼습니다.\n교체할 동물을 선택하세요."))
        .SetList(pets)
        .SetConfirmButtonText(L10N::T::_("교체하기"));
    popup.Show();
    popup.SelectPet("pet-dash");
}

/// Food of the bag as the server describes it: each kind feeds so much energy and some feed a tag.
void FillBagWithFood() {
    Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    // Starts from an empty bag, so the ids food_0 to food_5 are not given twice when the sample is
    // shown again.
    bag.Items.clear();
    // A Swift or Days of 0 means that the food has no such effect: the number is then left out of
    // the record, not stored as 0.
    struct Food {
        const char* Prototype;
        const char* Tag;
        float Vigor;
        float Swift;
        float Days;
    };
    int number = 0;
    // The position gives the id: the first leaf is food_0 and the coconut food_5. The leaf is
    // listed twice with the same values, which makes two separate items, food_0 and food_4.
    for (const Food& food : {Food{"leaf", "feed_herb", 12, 0.06f, 0}, Food{"reed", "feed_herb", 8, 0.06f, 0},
                             Food{"berry", "feed_herb", 20, 0, 0}, Food{"calming_herb", "feed_herb", 5, 0, 2},
                             Food{"leaf", "feed_herb", 12, 0.06f, 0}, Food{"coconut", "feed_herb", 25, 0.12f, 0}}) {
        Messages::Item record{.Id = "food_" + std::to_string(number++), .Prototype = food.Prototype, .Level = 3};
        record.Tags.push_back({.Id = food.Tag, .Level = 1});
        Messages::Performance performance{.Id = "pet_food"};
        performance.Nums["vigor"] = food.Vigor;
        if (food.Swift > 0) performance.Nums["swift"] = food.Swift;
        if (food.Days > 0) performance.Nums["rejuvenating_days"] = food.Days;
        record.Performance.push_back(std::move(performance));
        auto item = InventorySystem::GetOrMakeItemData(record);
        item->Name = item->PrototypeName;
        bag.Items.push_back(std::move(item));
    }
}

void ShowFeeding(Node& node, bool withTask) {
    Prepare(node);
    FillBagWithFood();
    auto pet = SamplePet("pet-clover", 3001, "Clover", 12);
    // Replaces the fruit and vegetable of SamplePet with the tag that the foods in the bag carry.
    pet.Stat.EatableTags = {"feed_herb"};
    pet.Statistics.DerivedAbilities[Derived::LifeSpan] = 86400 * 20;
    // Stays empty without a task. With one, 600 of its 1800 s are over, a third.
    std::optional<Messages::TaskStatus> task;
    if (withTask) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        task = Messages::TaskStatus{.TaskId = "forage", .Since = now - 600, .Until = now + 1200};
    }
    auto& popup = *node.Get<PetItemInteractionPopup>();
    popup.SetAsFeeding(pet, task, {});
    popup.Show();
    Frame::Step(0.3);
    // Picks the first and the last food: a leaf with vigor 12 and swift 0.06, and a coconut with
    // 25 and 0.12. The ids have to match the numbering in FillBagWithFood.
    popup.Grid()->SelectItem("food_0", false, false);
    popup.Grid()->SelectItem("food_5", true, false);
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1);
}

/// The ready page, or the result page once the server has drawn an S with a new attribute.
void ShowRankReset(Node& node, bool drawn) {
    Prepare(node);
    auto pet = SamplePet("pet-dash", 3002, "Dash", 7);
    // Replaces the whole list with one attribute, sturdy. The draw below brings swift, so the old
    // and the new differ, as do the ranks B and S.
    pet.Statistics.MilestonesInformation = {{.Level = 5, .TagId = "sturdy", .Acquired = true}};
    auto& popup = *node.Get<PetResetRankPopup>();
    popup.Set(pet, {});
    popup.Show();
    Frame::Step(0.3);
    // The ready page is pictured after a single frame of 0.3 s.
    if (!drawn) return;
    // Called directly in place of a server's reply, and only once the popup is shown.
    popup.OnCandidate(Messages::RevertPetRankCandidate{.Rank = Shared::Animal::PetRank::S, .Tag = "swift"});
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.1);
}

/// A reedrunner tamed to the rank given, as the taming cage shows it with the choice to keep it there.
void ShowTamed(Node& node, Shared::Animal::PetRank rank) {
    // Both ranks use the same figures, so the two pictures differ only by what the popup makes of
    // the rank.
    Prepare(node);
    Messages::DomesticationResult result{.Domesticated = true, .Rank = rank, .MilestoneCount = 4};
    result.Tags = OrderedMap<std::string, int>{{"swift", 2}, {"sturdy", 1}};
    result.Stat =
        OrderedMap<Derived, float>{{Derived::InventoryCapacity, 12}, {Derived::LifeMax, 140}, {Derived::Speed, 460},
                                   {Derived::LifeSpan, 86400 * 20},  {Derived::Attack, 31},   {Derived::Defense, 18},
                                   {Derived::Accuracy, 52}};
    // Holds the same seven abilities as Stat. Speed and Defense are equal in both, which shows an
    // unchanged value, while the others are lower here: the life span by 7200 s, two hours, and
    // Attack by 3.
    result.Original = OrderedMap<Derived, float>{{Derived::InventoryCapacity, 10},
                                                 {Derived::LifeMax, 120},
                                                 {Derived::Speed, 460},
                                                 {Derived::LifeSpan, 86400 * 20 - 7200},
                                                 {Derived::Attack, 28},
                                                 {Derived::Defense, 18},
                                                 {Derived::Accuracy, 50}};
    auto& popup = *node.Get<DomesticationRewardPopup>();
    popup.SetType(2002)
        .SetLevel(7)
        .SetResult(result)
        .SetCancelText(L10N::T::_("축사에 보관"))
        .SetConfirm(L10N::T::_("가방에 넣기"));
    popup.Show();
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.1);
}

// The calls are joined by &&, so their order is the order of registration and a false result ends
// it.
const bool registered =
    AddSample("Popup/SelectPetPopup", ShowSwap) &&
    AddSample("Popup/DomesticationRewardPopup", [](Node& node) { ShowTamed(node, Shared::Animal::PetRank::B); }) &&
    AddSample(
        "Popup/DomesticationRewardPopup", [](Node& node) { ShowTamed(node, Shared::Animal::PetRank::S); }, "best") &&
    AddSample("Popup/PetResetRankPopup", [](Node& node) { ShowRankReset(node, false); }) &&
    AddSample(
        "Popup/PetResetRankPopup", [](Node& node) { ShowRankReset(node, true); }, "drawn") &&
    AddSample("Popup/PetItemInteractionPopup", [](Node& node) { ShowFeeding(node, false); }) &&
    AddSample(
        "Popup/PetItemInteractionPopup", [](Node& node) { ShowFeeding(node, true); }, "task") &&
    AddSample(
        "ui/screens/pets/PetGroup", [](Node& screen) { Show(screen, SamplePets(), PetOwnType::Holding); }, "held") &&
    AddSample(
        "ui/screens/pets/PetGroup", [](Node& screen) { Show(screen, SamplePets(), PetOwnType::Grazing); }, "grazing") &&
    AddSample(
        "ui/screens/pets/PetGroup", [](Node& screen) { Show(screen, Messages::PetsInfo{}, PetOwnType::Holding); },
        "empty") &&
    AddSample("ui/screens/pets/PetGroup", ShowCaged, "caged") &&
    AddSample("ui/screens/pets/PetGroup", ShowTraitExplained, "trait") &&
    AddSample("ui/screens/pets/PetGroup", ShowSkilled, "special") &&
    AddSample(
        "Popup/CardNewsPopup",
        [](Node& node) {
            // The bundles are initialised before the cards are loaded from them.
            AssetBundleManager::Instance()->Initialize();
            auto& cards = *node.Get<CardNewsPopup>();
            // Fails loudly, so that missing cards are noticed and do not pass as an empty picture.
            if (!cards.Load("pet_renewal")) throw std::runtime_error("The pets' help cards are missing");
            cards.Show();
            for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
        },
        "pet_renewal");

} // namespace

} // namespace Tarvish::Gallery
