// A faction camp's storage that takes fibre: two reeds of the bag offered, one chosen.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/factions/FactionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/items/Items.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/delivery/DeliveryGroup.h"
#include "ui/screens/delivery/DeliveryWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Gallery {

namespace {

std::shared_ptr<ItemData> Reed(std::string id, int level) {
    auto item = std::make_shared<ItemData>();
    item->Set(Messages::Item{.Id = std::move(id),
                             .Name = L10N::T::_("갈대"),
                             .Prototype = "reed",
                             .Level = level,
                             .Size = 1,
                             .Durability = Gauge::Constant(100, 0, 100),
                             .Tags = {{"fiber", 1}}});
    return item;
}

/// The forum's mission under way, with one of its three items in: the title counts the choice towards it.
void GiveMission() {
    using Shared::Faction::FactionType;
    FactionSystem& factions = *FactionSystem::Instance();
    Messages::Factions known;
    known._Factions.push_back({.Type = FactionType::ChlorophylForum, .Point = 140, .Level = 2});
    factions.OnFactions(known);
    Messages::MissionInfos missions;
    Messages::Mission mission{.Id = "gallery-fibre",
                              .RegionId = "1",
                              .Faction = FactionType::ChlorophylForum,
                              .Subject = L10N::T::_("숲의 약초 모으기"),
                              .StartedAt = 1};
    mission.Todos.push_back({.Id = "fibre",
                             .Type = Shared::Faction::MissionTodoType::Delivery,
                             .Label = L10N::T::_("무전소에 보고하기"),
                             .Order = Shared::Faction::MissionTodoOrder::StartAfterPrev,
                             .Progress = 1,
                             .GoalCount = 3});
    mission.Reward = Messages::RewardInfo{.Exp = 40};
    missions.Missions.push_back(std::move(mission));
    factions.OnMissionInfos(missions, false);
}

/// Takes the storage's question for what it accepts, without an answer.
class ConditionAsked final : public Network::IConnectionHook {
public:
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        return msg.As<Messages::GetFactionDeliveryCondition>() != nullptr;
    }
};

/// Opens the storage as the server's condition would: fibre of that level, from a bag that holds those items.
DeliveryWidget& OpenStorage(Node& screen, std::vector<std::shared_ptr<ItemData>> bag, int level) {
    Yaml::Util::Loader::Load();
    GiveMission();
    InventorySystem::Instance()->PlayerInventory().Items = std::move(bag);
    auto& delivery = *screen.Get<DeliveryGroup>();
    // Held as a server would hold it: the studio's unconnected client refuses the question at once, and the screen
    // closes on a refusal.
    ConditionAsked asked;
    Connections::Frontend().AddHook(&asked);
    delivery.Open("gallery-camp", {6, 6}, Shared::Faction::FactionType::ChlorophylForum);
    Connections::Frontend().RemoveHook(&asked);
    Messages::FactionDeliveryCondition condition{.FactionType = Shared::Faction::FactionType::ChlorophylForum,
                                                 .Condition = {.TagId = std::string("fiber"), .ItemLevel = level},
                                                 .Count = 3};
    // The studio has no server: the condition comes as its reply would.
    delivery.Widget().Set(condition);
    delivery.Widget().GetNode()->Get<UIWidget>()->SetAlpha(1);
    UIManager::Popup()->LoadingRing()->Hide();
    return delivery.Widget();
}

const bool registered = AddEntrySample("ui/screens/delivery/DeliveryGroup",
                                       [](Node& screen) {
                                           DeliveryWidget& widget = OpenStorage(
                                               screen, {Reed("gallery-reed-1", 3), Reed("gallery-reed-2", 5)}, 0);
                                           widget.List().SelectItem("gallery-reed-1", true, false);
                                           for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
                                       }) &&
                        // Reeds too young for the storage: it tells what it takes instead.
                        AddEntrySample(
                            "ui/screens/delivery/DeliveryGroup",
                            [](Node& screen) {
                                OpenStorage(screen, {Reed("gallery-reed-1", 3)}, 5);
                                for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
                            },
                            "empty");

} // namespace

} // namespace Tarvish::Gallery
