// Removing a structure and adding storeys to a building, and the stairs between its storeys.
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactStateExtension.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/interactions/StructureOrders.h"
#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/Costs.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/RepairSystem.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/timers/Timer.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Capsules.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/TileObject.h"

#include <set>

namespace Tarvish::Logic::Interactions {
namespace {

using L10N::T::_;

// The height of one storey in world units. ChangeFloor multiplies it by the floor number, so floor
// 2 starts at 400.
constexpr float StoreyHeight = 200;
constexpr float MessageSeconds = 3;
constexpr const char* DestructSubject = "destruct";
// Used both to look up the motion and to name the timer when a structure is packed.
constexpr const char* CapsulateSubject = "Capsulate";

/// A name can be the owner's own words, so it carries no markup of theirs into the question.
std::string ShownName(const Artifact& artifact) {
    return EscapeMarkup(artifact.LocalizedName());
}

// Without a message box nothing is removed, so a removal that calls for a question never happens
// unasked. A yes goes to SendDestructArtifact if the structure is still there.
void AskThenDestruct(Artifact& artifact, const std::string& mainText, const std::string& subText = {}) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    Ref<Artifact> target(&artifact);
    box->Show(mainText, subText,
              MessageBox::OnOkCancel{Forever(),
                                     [target](bool confirmed) {
                                         if (confirmed && target) ArtifactInteractions::SendDestructArtifact(*target);
                                     }},
              _("네"), _("아니오"));
}

} // namespace

// Chooses between three ways. A structure that can have an interior is asked about, in sterner
// words when it has one. A cage that holds animals gets a warning of its own. Anything else is
// sent for removal at once.
void ArtifactInteractions::DestructArtifact(Artifact& artifact) {
    const std::string name = ShownName(artifact);
    if (artifact.IsAvailableInterior()) {
        AskThenDestruct(artifact,
                        artifact.HasInterior()
                            ? _("{0:을} 제거하면 <em>안에 있는 물건들도 파괴됩니다.</em> 정말 제거하시겠습니까?", name)
                            : _("<em>{0}</em>{0:-을} 제거하시겠습니까?", name));
    } else if (const auto& cage = artifact.ArtifactState.DomesticCage; cage && !cage->Reins.empty()) {
        // Reached only with at least one entry in the cage's reins. The interior is tested first,
        // so a structure with both gets the question about its interior and not this one.
        AskThenDestruct(
            artifact, _("{0:을} 파괴하시겠습니까?", name),
            _("<alert>[icon=icon_make_alert] {0} 안의 동물들도 같이 사라집니다. 정말 제거하시겠습니까?</alert>", name));
    } else {
        // An empty cage comes here too, and goes without a question.
        SendDestructArtifact(artifact);
    }
}

// Online, one request covers the building, and the reply starts the gauge and the motion. On the
// local server each structure inside gets an order of its own, and no reply is handled.
void ArtifactInteractions::SendDestructArtifact(Artifact& artifact) {
    if (GameManager::ClusterMode == ClusterMode::Online) {
        Connections::Frontend()
            .Send(Messages::DestructArtifact{artifact.EntityId, artifact.WorldTile})
            .On<Messages::Destructing>(Forever(), [](const Messages::Destructing& reply, const auto&) {
                OnDestructedReplied(reply.Duration, reply.ToolType);
            });
        return;
    }
    // The local server removes only what it is told to: first what stands inside, then the building.
    std::set<std::string> inside;
    if (const auto* interiors = artifact.GetInteriors()) {
        for (const Ref<Artifact>& structure : *interiors) {
            // Passes over empty Refs, the building itself and ids already sent. A list of the
            // building, A, A and B sends one order for A and one for B. The insertion stands last
            // in the condition, so that only ids really sent enter the set.
            if (structure && structure.Get() != &artifact && inside.insert(structure->EntityId).second)
                Connections::Frontend().Send(Messages::DestructArtifact{structure->EntityId, {}});
        }
    }
    Connections::Frontend().Send(Messages::DestructArtifact{artifact.EntityId, artifact.WorldTile});
}

// Shows a removal that the server has already begun; nothing is removed here. The gauge and the
// motion share one timer.
void ArtifactInteractions::OnDestructedReplied(float duration, std::uint8_t toolType) {
    auto timer = std::make_shared<Timer::Timer>(DestructSubject, duration, 0.0f, Timer::InterruptCondition::All);
    auto* gauge = Timer::Timer::Play<IconProgressGauge>(timer);
    if (gauge)
        gauge->AddIcon(IconMap::Get(Interaction::DestructArtifact),
                       InteractionMenuData::InteractionMenuColor(Interaction::DestructArtifact));
    // Type 1 takes the one-handed motion and type 2 the two-handed one. Any other value, 0
    // included, falls back to bare hands.
    const char* motion = toolType == 1 ? "Onehand_Destroy" : toolType == 2 ? "Twohand_Destroy" : "Barehand_Destroy";
    // The motion is given the time left on the timer, so that it ends together with the gauge.
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().Motion(motion, {.Time = timer->Remain()});
}

// The server is asked for the price first, and the question is put only in its reply. If the
// structure has gone by then, no box opens. The price is for show: the order that
// DoCapsulateArtifact sends does not carry it.
void ArtifactInteractions::Capsulate(Artifact& artifact) {
    Ref<Artifact> target(&artifact);
    Connections::Frontend()
        .Send(Messages::GetCapsulatingCost{artifact.EntityId, artifact.WorldTile})
        .On<Messages::Cost>(Forever(), [target](const Messages::Cost& cost, const auto&) {
            MessageBox* box = UIManager::GetMessageBox();
            if (!target || !box) return;
            box->ShowPayConfirm(cost.Amount, cost.Currency,
                                _("<em>{0}</em>{0:-을} 포장하시겠습니까?", ShownName(*target)),
                                MessageBox::OnOkCancel{Forever(), [target](bool confirmed) {
                                                           if (confirmed && target) DoCapsulateArtifact(*target);
                                                       }});
        });
}

void ArtifactInteractions::DoCapsulateArtifact(Artifact& artifact) {
    // The icon is read before sending, so the reply handler does not need the structure, which may
    // have gone when the timer comes.
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    const std::string icon = blueprint ? blueprint->Icon : std::string();
    Connections::Frontend()
        .Send(Messages::CapsulateArtifact{artifact.EntityId, artifact.WorldTile})
        .On<Messages::Timer>(Forever(), [icon](const Messages::Timer& timer, const auto&) {
            const auto motion = MotionInfo::MotionMap::Instance().GetBuildMotion(CapsulateSubject, nullptr);
            TimerSystem::SetGaugeAndPlayMotion(timer.Duration, icon, motion.Motion, CapsulateSubject, motion.Equip);
        });
}

// The first of two steps: it tests the storey limit and offers the submenu with or without a roof.
// The overload that takes the roof choice then asks for the payment.
void ArtifactInteractions::ArtifactExtendFloor(Artifact& artifact) {
    const int stories = artifact.Stories.Value().value_or(0);
    const auto* constants = Yaml::Constants::Instance();
    // The limit itself is refused: with a maximum of 3, a building of 3 storeys stops here and one
    // of 2 goes on. An unknown storey count is taken as 0, and without the constants no limit is
    // tested.
    if (constants && stories >= constants->ArtifactFloor.MaxStories()) {
        UIManager::SystemMsg(_("더 이상 증축할 수 없습니다."), MessageSeconds);
        return;
    }
    if (auto* interaction = UIManager::FindScript<InteractionGroup>())
        interaction->InteractionMenu()->ShowSubmenus(
            Interaction::ExtendFloor, {Interaction::ExtendFloorWithRoof, Interaction::ExtendFloorWithoutRoof});
}

void ArtifactInteractions::ArtifactExtendFloor(Artifact& artifact, bool withRoof) {
    const int stories = artifact.Stories.Value().value_or(0);
    // The defaults stand when there is no cost entry: the box then shows 0 gems.
    std::int64_t amount = 0;
    auto currency = Shared::Economy::Currency::Gem;
    const auto* costs = Yaml::CostsYaml::Instance();
    if (costs && costs->ArtifactExtendFloor) {
        // A copy, because the next line writes this building's storey count into the cost, and the
        // shared table must not keep it.
        Yaml::Cost cost = *costs->ArtifactExtendFloor;
        cost.SetAmountParams({{"current_stories", static_cast<double>(stories)}});
        // The currency is taken in both modes but the amount only online, so a local game shows 0
        // in the table's own currency.
        currency = cost.Currency;
        // The local server builds storeys for nothing.
        if (GameManager::ClusterMode == ClusterMode::Online) amount = cost.GetAmount();
    }
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    Ref<Artifact> target(&artifact);
    box->ShowPayConfirm(
        amount, currency, _("증축하시겠습니까?"),
        MessageBox::OnOkCancel{Forever(), [target, withRoof](bool confirmed) {
                                   // The new storey comes as the structure's appearing anew.
                                   if (confirmed && target)
                                       StructureOrders::Send<Messages::AppearArtifact>(
                                           Messages::ExtendFloor{target->EntityId, target->WorldTile, withRoof},
                                           target->EntityId);
                               }});
}

// Finds the price for ending the timer now by drawing straight lines between the table's rows of
// time and price. The result is cut to whole gems, not rounded. A result of -1 means that there is
// nothing to skip, and SkipPostprocess turns away any negative price.
int ArtifactInteractions::GetSkipPostprocessCost(const Artifact& artifact) {
    const auto* cash = Yaml::CashYaml::Instance();
    const auto& timer = artifact.PostProcessTimer;
    if (!cash || !timer || timer->IsStop) return -1;
    const float remain = timer->Remain();
    // The price runs along the table's segments, from nothing left costing one gem; past the last row it keeps rising
    // along the last segment.
    float x0 = 0, y0 = 1, x1 = 0, y1 = 1;
    // The rows must rise in time, as the first one beyond the remaining time ends the search. With
    // rows (60, 5) and (120, 11) and 90 left, the segment runs from 60 to 120 and the price is 5 +
    // 6 * 30 / 60 = 8. With 150 left no row ends the search, and the last segment gives 5 + 6 * 90
    // / 60 = 14.
    for (const auto& row : cash->instant_construction) {
        // A row without both numbers is passed over, and the next full row joins on to the last
        // full one.
        if (row.size() < 2) continue;
        // The old end must become the new start before the row overwrites it.
        x0 = x1, y0 = y1;
        x1 = static_cast<float>(row[0]), y1 = static_cast<float>(row[1]);
        if (remain < x1) break;
    }
    // Keeps the division below from dividing by zero when both ends share one time. An empty table
    // also ends here and costs 1.
    if (x1 == x0) return static_cast<int>(y1);
    return static_cast<int>(y0 + (y1 - y0) * (remain - x0) / (x1 - x0));
}

// The price is fixed when the box opens and goes out with the order. Time runs on while the player
// thinks, but the amount sent is the amount agreed to.
void ArtifactInteractions::SkipPostprocess(Artifact& artifact) {
    const int price = GetSkipPostprocessCost(artifact);
    MessageBox* box = UIManager::GetMessageBox();
    if (price < 0 || !box) return;
    Ref<Artifact> target(&artifact);
    box->ShowPayConfirm(
        price, Shared::Economy::Currency::Gem, _("즉시 완료하시겠습니까?"),
        MessageBox::OnOkCancel{Forever(), [target, price](bool confirmed) {
                                   if (confirmed && target)
                                       Connections::Frontend()
                                           .Send(Messages::SkipPostprocess{target->EntityId, target->WorldTile, price})
                                           .Awaited(Forever());
                               }});
}

// Covers two cases with different prices. A repair under way is finished early at a price that
// depends on the time; otherwise a whole repair is bought, priced by the blueprint's requirement
// and the structure's level.
void ArtifactInteractions::RepairArtifactImmediately(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    Ref<Artifact> target(&artifact);
    const auto& state = artifact.ArtifactState;
    // The price of a running repair is a function of the server's time, so the predicted server
    // clock is used and not the local one.
    const double now = Connections::Frontend().GetPredictedServerTime();
    if (ArtifactStateExtension::IsRepairing(state)) {
        if (!state.RepairImmediateCost) return;
        // Worked out once, so the box and the request carry the same amount. The fraction is
        // dropped: 7.9 is asked for and sent as 7.
        const auto price = static_cast<std::int64_t>(state.RepairImmediateCost->Get(now));
        box->ShowPayConfirm(
            price, Shared::Economy::Currency::Gem, _("수리를 즉시 완료하시겠습니까?"),
            MessageBox::OnOkCancel{Forever(), [target, price](bool confirmed) {
                                       if (!confirmed || !target) return;
                                       RepairSystem::RepairImmediate(
                                           target->EntityId, target->WorldTile,
                                           {.Currency = Shared::Economy::Currency::Gem, .Amount = price});
                                   }});
        return;
    }
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    // A structure without a blueprint counts with a requirement of 0. Unlike the amount for a
    // running repair, this price is only shown; RepairArtifact is not given it.
    const int price = Yaml::Constants::Instance()->Repair.GetRepairRequirementPerformance(
        blueprint ? blueprint->RepairRequirement : 0, state.Level);
    box->ShowPayConfirm(price, Shared::Economy::Currency::Gem, _("워프젬으로 즉시 수리하시겠습니까?"),
                        MessageBox::OnOkCancel{Forever(), [target](bool confirmed) {
                                                   if (confirmed && target)
                                                       RepairSystem::RepairArtifact(target->EntityId, target->WorldTile,
                                                                                    {}, {});
                                               }});
}

// Moves the local player up or down by the given number of floors within the building on whose
// tile they stand. Off a building it does nothing.
void ArtifactInteractions::ChangeFloor(int offset) {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const TileObject* tile = player ? player->GetTileObject() : nullptr;
    const Artifact* building = tile ? tile->GetArtifact() : nullptr;
    if (!building || !PlayerController::HasInstance()) return;

    const int floor = player->Floor.Value() + offset;
    const auto stories = building->Stories.Value();
    // Floors count from 0, so a building of 3 storeys has floors 0 to 2, and going up from 2 is
    // refused. When the storey count is unknown only the lower end is tested. That test must come
    // before the casts below, which would turn -1 into 255.
    if (floor < 0 || (stories && floor >= *stories)) return;

    const Vector3 at = player->GetNode()->Position();
    const auto height = LocalMoveOperator::GetWorldHeight(at, static_cast<std::uint8_t>(floor), StoreyHeight);
    // The player keeps x and z. Floor 1 with a height of 35 found there gives y = 200 + 35 = 235,
    // and where no height is found the bare floor level is used.
    PlayerController::MoveOperator().Teleport({at.x, floor * StoreyHeight + height.value_or(0), at.z},
                                              static_cast<std::uint8_t>(floor));
}

} // namespace Tarvish::Logic::Interactions
