// Every scripted entry of the reacting props against the online world, from one table: a survivor to rescue, an
// islander to hand things to, a radio or a machine to work, and the story's sites. Each is chosen in the prop's ring;
// what it asks for is picked from the bag (only the things with the asked tag are offered, and those are what is sent),
// the contact runs under a gauge with the entry's icon, and the thanks come as a reward where the prop gives one.
// Confirming a dead castaway's identity has the player think aloud.
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/ReactingPropInteractions.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Props = Logic::Interactions::ReactingPropInteractions;

/// Who asks: the prop that the row is played on.
enum class Prop { Survivor, Machine, Site };

struct Case {
    Interaction Code;
    Prop On;
    /// The tag that the prop asks for, with the bag's things that carry it; none for a prop that asks nothing.
    const char* Tag = nullptr;
    std::vector<std::string> Offered = {};
    /// Whether the prop thanks with a reward.
    bool Rewards = false;
};

const std::vector<Case>& Cases() {
    using enum Interaction;
    using enum Prop;
    static const std::vector<Case> cases{
        {RescueWithWater, Survivor, "water", {"water-1"}, true},
        {RescueWithMedicine, Survivor},
        {ConfirmIdentity, Survivor},
        {GiveRequestedPapers, Survivor, nullptr, {}, true},
        {GiveRequestedWallet, Survivor},
        {GiveRequestedNote, Survivor},
        {GiveWater, Survivor, "water", {"water-1"}},
        {GiveFood, Survivor, "eatable", {"coconut-1", "skewer-1"}},
        {GiveArmor, Survivor, "armor", {"armor-1"}},
        {GiveClothesRepairKit50, Survivor},
        {GiveJuiceFruit50, Survivor, "drinkable", {"water-1", "coconut-1"}},
        {GiveAxeTool50, Survivor, "axe", {"axe-1"}},
        {GiveHammerTool50, Survivor, "hammer", {"hammer-1"}},
        {GiveRope50, Survivor, "rope", {"rope-1"}, true},
        {BreakDownRadio, Machine},
        {RebootSystem, Machine},
        {GetCoordinates, Machine},
        {PowerDown, Machine},
        {GetSignal, Machine},
        {GetNoise, Machine},
        {EpicContactPioneercouncil, Machine},
        {EpicContactChlorophylfourm, Machine},
        {ArchipelagoGivePoisonsac, Site},
        {ArchipelagoDiscoverSite, Site, nullptr, {}, true},
        {ArchipelagoGiveLava, Site},
        {ArchipelagoWeaponStone, Site, "stone", {"stone-1"}},
        {ArchipelagoWeaponBone, Site},
        {ArchipelagoWeaponMetal, Site},
        {ArchipelagoGivePaper, Site},
        {ArchipelagoGiveKeepsake, Site},
        {ArchipelagoRemoveBug, Site},
        {EpicFindSecretDocument, Site},
        {EpicWarehouseFix, Site},
        {EpicWarehouseSecretDocument, Site},
        {EpicLighthouse, Site},
        {EpicSilo, Site},
        {EpicTrap, Site},
        {EpicLighthouseLightUp, Site},
        {EpicSiloAttachBomb, Site},
        {EpicLastStaion, Site, nullptr, {}, true},
    };
    return cases;
}

/// What the server calls the prop in its ring.
std::string NameOf(Prop prop) {
    switch (prop) {
    case Prop::Survivor: return "조난자";
    case Prop::Machine: return "무전 장비";
    case Prop::Site: return "조사 지점";
    }
    return {};
}

struct PropLook {
    std::string Id;
    uint16_t EntityType;
    std::string Blueprint;
    Point2 Size;
};

/// The structure that stands for each kind of prop.
PropLook Looks(Prop prop) {
    switch (prop) {
    case Prop::Survivor: return {"survivor-1", 6003, "tent", {2, 2}};
    case Prop::Machine: return {"machine-1", 6480, "communication_station", {1, 1}};
    case Prop::Site: return {"site-1", 6060, "package", {1, 1}};
    }
    return {};
}

PopupItemSelector* Selector() {
    PopupGroup* popups = UIManager::Popup();
    auto* selector = popups ? popups->FindTooltip<PopupItemSelector>() : nullptr;
    return selector && selector->GetNode()->IsActive() ? selector : nullptr;
}

/// The icon of the gauge over the player while the contact runs; none without a gauge.
const ItemIconTex* GaugeIcon() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    const auto* gauge = group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
    return gauge ? gauge->GetNode()->GetInChildren<ItemIconTex>() : nullptr;
}

template <Messages::Record T>
Messages::AnyRecord Any(const T& record) {
    return {T::CompiledType(), std::make_shared<const T>(record)};
}

/// How the world answers the contacts: a second's timer, or an OK for the identity; a prop that rewards sends a rope
/// after it. A contact with another prop, or handing over something that was not offered, is refused, and the
/// player sees no gauge.
struct Contacts {
    void Answer(Online::OnlineWorld& world, const Case& row, const std::string& propId) const {
        world.Answer("ContactReactingProp", [row, propId](const Messages::RecordView& request) {
            const auto* contact = request.As<Messages::ContactReactingProp>();
            const bool isRight = contact && contact->EntityId == propId &&
                                 contact->ItemIds.size() == (row.Tag ? 1u : 0u) &&
                                 (contact->ItemIds.empty() ||
                                  std::ranges::find(row.Offered, contact->ItemIds.front()) != row.Offered.end());
            if (!isRight) return std::vector{Online::RefusalOf("ContactReactingProp")};
            std::vector<Messages::AnyRecord> answers;
            if (row.Code == Interaction::ConfirmIdentity)
                answers.push_back(Any(Messages::OK{}));
            else
                answers.push_back(Any(Messages::Timer{.Duration = 1}));
            if (row.Rewards) {
                const Messages::Item rope{.Id = Concat("reward-", static_cast<int>(row.Code)),
                                          .Name = "밧줄",
                                          .Prototype = "rope",
                                          .Level = 1,
                                          .Size = 1,
                                          .Durability = Gauge::Constant(100, 0, 100)};
                answers.push_back(Any(Messages::ReactingPropRewarded{.Items = {rope}}));
            }
            return answers;
        });
    }
};

Messages::Touched Touched(const Artifact& prop, const Case& row) {
    Messages::ReactingProp reaction{.EntityId = prop.EntityId, .Interaction = row.Code};
    if (row.Tag) reaction.RequiredItems = Messages::RequiredItems{.RequiredTags = {row.Tag}, .Count = 1};
    return Messages::Touched{.EntityId = prop.EntityId,
                             .EntityName = Messages::LocalizedText(NameOf(row.On)),
                             .PrototypeId = prop.BlueprintId,
                             .Interactions = {static_cast<int>(row.Code)},
                             .ReactingProp = reaction};
}

void PickFromTheBag(Player& player, const Case& row, const std::string& code) {
    player.WaitUntil(Concat("the bag's things for ", code), [] { return Selector() && Selector()->Grid(); });
    player.WaitUntil(Concat(row.Offered.size(), " things with the tag ", row.Tag),
                     [&] { return Selector()->Grid()->Count() == static_cast<int>(row.Offered.size()); });
    player.Wait(0.4);
    if (row.Code == Interaction::GiveFood) player.Look("reacting_prop_codes_food");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.WaitUntil("the thing chosen", [] { return Selector()->Grid()->SelectedCount() == 1; });
    player.Click("PopupItemSelector/Footer/Confirm");
}

} // namespace

JOURNEY(online_reacting_prop_codes) {
    Online::OnlineWorld world(Online::Fixture::Named("reacting_prop_codes"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    Contacts answers;
    std::optional<Prop> lastProp;
    const Artifact* prop = nullptr;
    for (const Case& row : Cases()) {
        const std::string code(EnumName(row.Code));
        // Each kind of prop stands beside the player in its turn: the contacts lead the player up to the last one.
        if (lastProp != row.On) {
            player.Step(Concat("the entries of the ", NameOf(row.On)));
            if (prop) {
                const std::string gone = prop->EntityId;
                world.Push(Messages::DisappearEntity{.EntityId = gone});
                player.WaitUntil("the last prop gone", [&] { return !ArtifactManager::Instance()->Find(gone); });
            }
            const auto& [id, type, blueprint, size] = Looks(row.On);
            prop = &StructureRing::PushBeside(player, world, id, type, blueprint, size);
        }
        lastProp = row.On;
        // The prop's entries, for a touch of the prop alone.
        world.Answer("Touch", [touched = Touched(*prop, row)](const Messages::RecordView& request) {
            const auto* touch = request.As<Messages::Touch>();
            if (!touch || touch->EntityId != touched.EntityId) return std::vector{Online::RefusalOf("Touch")};
            return std::vector{Messages::AnyRecord(Messages::Touched::CompiledType(),
                                                   std::make_shared<const Messages::Touched>(touched))};
        });
        answers.Answer(world, row, prop->EntityId);

        StructureRing::Choose(player, *prop, row.Code,
                              row.Code == Interaction::RescueWithWater ? "reacting_prop_codes_ring" : "");
        if (row.Tag) PickFromTheBag(player, row, code);

        if (row.Code == Interaction::ConfirmIdentity) {
            player.WaitUntil("the player's words for the dead", [&] {
                const std::string shown = player.Read();
                return std::ranges::any_of(Props::MourningWords(), [&](const std::string& words) {
                    return shown.find(words) != std::string::npos;
                });
            });
            player.Look("reacting_prop_codes_identity");
            continue;
        }
        // Without a thing handed over, the gauge shows the entry's own icon; with one, that thing's.
        player.WaitUntil(Concat("the gauge of ", code), [] { return GaugeIcon() != nullptr; });
        const ItemIconTex& icon = *GaugeIcon();
        if (!row.Tag)
            player.Expect(icon.Icon() == Props::GetGaugeIcon(row.Code),
                          Concat(code, "'s gauge to show ", Props::GetGaugeIcon(row.Code), ", not ", icon.Icon()));
        player.Expect(icon.IsActiveAndEnabled(), Concat(code, "'s gauge icon to be drawn"));
        if (row.Code == Interaction::RebootSystem) player.Look("reacting_prop_codes_gauge");
        if (row.Rewards) {
            player.WaitFor(Concat("ReceiveRewardsPopup/Title/'", L10N::T::_("아이템 획득"), "'"));
            player.Wait(0.4);
            if (row.Code == Interaction::ArchipelagoDiscoverSite) player.Look("reacting_prop_codes_reward");
            player.Click("ReceiveRewardsPopup/Footer/Confirm");
            player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
        }
        player.WaitUntil(Concat("the gauge of ", code, " to end"), [] { return GaugeIcon() == nullptr; });
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
