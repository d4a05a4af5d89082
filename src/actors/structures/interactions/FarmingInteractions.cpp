/*
 * Carries out the player's work on farm fields and sprinklers, from the choice of items to the
 * gauge and motion that show the work. Planting, fertilising and watering pass through an item
 * selector and a lock confirmation before a request is sent. Fertilising, watering and sprinkling
 * run a predicted timer until the server's answer sets the real time or stops it. These three
 * timers are shared state made by MakeTimers, which must run before AddFarmingHandlers and before
 * any of these actions. Fertilising and watering share one sending path, in which the interaction
 * code picks the timer and the message.
 */
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"

#include "actors/structures/parts/Sprinklable.h"
#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagData.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Farming.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/GridArea.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::Logic::Interactions {
namespace {

using Timer::PredictTimer;

/// What the client shows of a sprinkling before the server says how long it takes.
constexpr float GuessedSprinkleSeconds = 10;
constexpr const char* UprootIcon = "tool_bare_hands";
constexpr const char* GatherMotion = "Farming_Gather";
constexpr const char* SprinkleMotion = "Farming_sprinkler";
constexpr const char* WaterMotion = "Farming_Water";
/// How long the selector may stay open.
constexpr float SelectorSeconds = 3600;
/// What the predicted timer shows beyond the ping before the server's answer.
constexpr float GuessedFieldSeconds = 10;

// Turns the selector's item pointers into ids that can be kept after the selection has changed. A
// null selection gives an empty list.
std::vector<std::string> IdsOf(const PopupItemSelector::Chosen* chosen) {
    std::vector<std::string> ids;
    if (chosen) {
        for (const ItemData* item : *chosen) ids.push_back(item->Id);
    }
    return ids;
}

// The predicate holds its own copy of the tag, because the selector calls it after this function
// has returned.
PopupItemSelector::Predicate Tagged(std::string tag) {
    return [tag](const ItemData& item) { return item.HasTag(tag); };
}

// An empty tag stands for no booster and reads as the word for none, whatever the level.
std::string Booster(const std::string& tag, int level) {
    return tag.empty() ? L10N::T::_("없음") : TagData::GetTagNameWithLevel(tag, level);
}

/// The sprinkler's reach on the ground, the tiles that it fertilised in their own tint.
void ShowSprinkledTiles(const Artifact& sprinkler, const Messages::SprinkledInfo& info) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(sprinkler.BlueprintId);
    // The reach depends on the way the sprinkler is turned, so the tiles are asked for with its
    // present rotation. A sprinkler without a blueprint or without effect tiles shows nothing.
    const auto tiles = blueprint ? blueprint->GetEffectTiles(sprinkler.Rotation) : std::nullopt;
    if (!tiles || !GridAreaViewer::HasInstance()) return;
    auto area = std::make_shared<SimpleTileArea>();
    area->Tile = sprinkler.WorldTile;
    area->Offsets = *tiles;
    // The list of fertilised tiles is copied into the function, because the viewer may colour
    // tiles after the reply has been freed. A tile found in the list gets the fertilising tint and
    // any other the watering tint: a reach of nine tiles with two listed shows two and seven.
    area->TileColorFunc = [fertilized = info.FertilizedTiles](Point2 tile, Color& color) {
        color = std::ranges::count(fertilized, tile) > 0 ? Sprinklable::FertilizingTileColor
                                                         : Sprinklable::WateringTileColor;
        return true;
    };
    GridAreaViewer::Instance()->Show({area}, GridAreaViewer::LayerType::Upper, true);
}

} // namespace

// Makes the three predicted timers and ties to them what the player sees. AddFarmingHandlers hands
// the sprinkle timer to its own subscription, so it has to come after this.
void ArtifactInteractions::MakeTimers() {
    _sprinkleTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "sprinkle");
    _fertilizePlantTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "fertilize");
    _waterPlantTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "water");
    // Fertilising and watering differ only in icon and motion, so one loop wires both. The
    // sprinkle timer is wired apart: its motion waits for the server's time, and its end has tiles
    // to hide.
    for (const auto& [timer, code, motion] : {std::tuple{_fertilizePlantTimer, Interaction::Fertilize, GatherMotion},
                                              std::tuple{_waterPlantTimer, Interaction::Watering, WaterMotion}}) {
        // The handler works on the timer it is passed and does not capture the shared pointer.
        // Held in the timer's own event, such a capture would keep the timer alive for good.
        timer->Started.Add(timer.get(), [code, motion](PredictTimer* started) {
            if (auto* gauge = Timer::Timer::Play<IconProgressGauge>(started->GetTimer()))
                gauge->AddIcon(IconMap::Get(code));
            // The motion follows the timer: it lasts as long as the server's time, and ends when the timer does.
            started->SetMotion(motion);
        });
    }
    _sprinkleTimer->Started.Add(_sprinkleTimer.get(), [](PredictTimer* started) {
        if (auto* gauge = Timer::Timer::Play<IconProgressGauge>(started->GetTimer()))
            gauge->AddIcon(IconMap::Get(Interaction::Sprinkle));
    });
    // The sprinkled tiles show only while the sprinkling runs.
    _sprinkleTimer->Ended.Add(_sprinkleTimer.get(), [](PredictTimer*) {
        // Hides without asking whether tiles were shown, since a sprinkling can end before any
        // reply has named them.
        if (GridAreaViewer::HasInstance()) GridAreaViewer::Instance()->Hide();
    });
}

// Plant, Uproot and GrowRapidly need no object and are registered directly. The other three use
// the shared timers and capture this, so this object must outlive the handlers it registers.
void ArtifactInteractions::AddFarmingHandlers(const AddHandler& add) {
    using I = Interaction;
    add(I::Plant, Register(&Plant));
    add(I::Fertilize, Register([this](Artifact& artifact) { Fertilize(artifact); }));
    add(I::Watering, Register([this](Artifact& artifact) { Watering(artifact); }));
    add(I::Uproot, Register(&Uproot));
    add(I::GrowRapidly, Register(&GrowRapidly));
    add(I::Sprinkle, Register([this](Artifact& artifact) { Sprinkle(artifact); }));
    if (InteractionSystem::HasInstance()) {
        // The sprinkler's menu is worked out anew after every touch, from the object touched,
        // beside the fixed handlers above.
        InteractionSystem::Instance()->PostTouched.Add(_sprinkleTimer.get(),
                                                       [](InteractionMenuList& menus, const InteractionObject& target) {
                                                           Sprinklable::SetSprinklerMenu(menus, target);
                                                       });
    }
}

// Leads from one chosen seed through the lock confirmation to SendPlantSeed. The field is tested
// again at each step, as it may go while a popup is open.
void ArtifactInteractions::Plant(Artifact& artifact) {
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    Ref<Artifact> field(&artifact);
    selector->MyInventory()
        .Filter(Tagged("plantable"))
        .Title(L10N::T::GetName(Interaction::Plant))
        .EmptyText(L10N::T::_("가방에 심을 수 있는 씨앗이 없습니다."))
        .OnConfirmed(PopupItemSelector::OnItem{Forever(),
                                               [field](const ItemData* seed) {
                                                   MessageBox* box = UIManager::GetMessageBox();
                                                   if (!seed || !field || !box) return;
                                                   // The id and the icon are copied, because the
                                                   // confirmation is answered after this callback, and
                                                   // its item pointer, are done with.
                                                   const std::string id = seed->Id;
                                                   const ItemIcon icon = seed->Icon;
                                                   box->ShowLockConfirm(*seed, {Forever(), [field, id, icon] {
                                                                                    if (field)
                                                                                        SendPlantSeed(*field, id, icon);
                                                                                }});
                                               }})
        .Show(SelectorSeconds);
}

void ArtifactInteractions::SendPlantSeed(Artifact& artifact, const std::string& seedId, const ItemIcon& icon) {
    // The icon is captured by value, since the reply arrives after this call and its reference
    // parameter have ended. What Send returns is kept so that the local case below can still
    // change it.
    const auto sent = Connections::Frontend()
                          .Send(Messages::PlantSeed{artifact.EntityId, artifact.WorldTile, seedId})
                          .On<Messages::Timer>(Forever(), [icon](const Messages::Timer& timer) {
                              // One gauge, showing the seed that goes in.
                              TimerSystem::SetGaugeAndPlayMotion(timer.Duration, icon, GatherMotion, "plant");
                          });
    // The local server sows at once and answers nothing: the player is not told that it kept silent.
    if (GameManager::ClusterMode != ClusterMode::Online) sent.Quiet();
}

// Lets the player choose fertiliser while the title counts the chosen amount against what the
// field lacks. Each change of the selection also asks the server which booster it would give.
void ArtifactInteractions::Fertilize(Artifact& artifact) {
    const auto& farming = artifact.ArtifactState.Farming;
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!farming || !selector) return;
    // What the field still lacks: one that needs 30 and holds 12 asks for 18. It is read once, so
    // the figure stays the same for as long as the selector is open.
    const float required = static_cast<float>(farming->RequiredFertilizer - farming->FertilizerAmount);
    const std::string name = L10N::T::GetName(Interaction::Fertilize);
    const std::string effectKey = L10N::T::_("퇴비 효과");
    const std::string current = Booster(farming->AppliedCropBooster, farming->BoosterLevel);
    Ref<Artifact> field(&artifact);
    selector->MyInventory()
        .Filter(Tagged("fertilizer"))
        .SelectableCount(-1)
        .Title(L10N::T::_("{0}  0/{1}", name, required))
        .HelpText(L10N::T::_("{0} <em>{1}</em>", effectKey, current))
        .OnChanged(PopupItemSelector::OnList{
            Forever(),
            [field, selector, name, required, effectKey](const PopupItemSelector::Chosen* chosen) {
                float sum = 0;
                // A null selection is walked as an empty one, which brings the sum back to 0.
                for (const ItemData* item : chosen ? *chosen : PopupItemSelector::Chosen{}) {
                    const auto* performance = item->GetPerformanceData("fertilizer");
                    // An item with the right tag but no fertiliser figure adds nothing to the sum.
                    if (performance && performance->Nums.contains("fertilizer"))
                        sum += performance->Nums.at("fertilizer");
                }
                // The amount is shown without its fraction, but the comparison uses the exact sum.
                // With 18 required, a sum of 18.5 is shown as 18 and already in the alert style.
                const int whole = static_cast<int>(sum);
                const std::string amount =
                    sum > required ? L10N::T::_("<alert>{0}</alert>", whole) : std::to_string(whole);
                selector->Title(L10N::T::_("{0}  {1}/{2:F1}", name, amount, required));
                // The last estimate no longer fits the new selection, so it is taken away and a
                // loading ring stands in until the server answers.
                selector->HelpText(effectKey);
                selector->AttachLoadingRingToHelperLabel();
                if (!field) return;
                // The replies are tied to this showing of the selector, not to Forever as
                // elsewhere, because they write into the selector and mean something only while it
                // is open.
                Connections::Frontend()
                    .Send(Messages::GetExpectedCropBooster{field->EntityId, field->WorldTile, IdsOf(chosen)})
                    .On<Messages::ExpectedCropBooster>(
                        selector->Showing(),
                        [selector, name, required, effectKey, amount](const Messages::ExpectedCropBooster& reply) {
                            // The amount of the selection that this estimate answers, whichever came since.
                            selector->Title(L10N::T::_("{0}  {1}/{2}", name, amount, required));
                            selector->HelpText(L10N::T::_("{0} <em>{1}</em>", effectKey,
                                                          Booster(reply.CropBooster, reply.BoosterLevel)));
                            // Taken off here and again in Rest, so that the ring ends with a
                            // failed estimate as well as with a good one.
                            selector->DetachLoadingRingFromHelperLabel();
                        })
                    .Rest(selector->Showing(),
                          [selector](const Network::Packet&) { selector->DetachLoadingRingFromHelperLabel(); });
            }})
        .OnConfirmed(PopupItemSelector::OnList{_fertilizePlantTimer.get(),
                                               [this, field](const PopupItemSelector::Chosen* chosen) {
                                                   // The ids are read from the selection at once, and
                                                   // the later steps look the items up again by id.
                                                   if (field) SendFertilizePlant(*field, IdsOf(chosen));
                                               }})
        .Show(SelectorSeconds);
}

// Counts pieces, where Fertilize adds up a figure from each item: one piece of water is one unit
// in the title, whatever it is.
void ArtifactInteractions::Watering(Artifact& artifact) {
    const auto& farming = artifact.ArtifactState.Farming;
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!farming || !selector) return;
    // The missing water is y less x, and it can be a fraction. With 1.5 of 5 there, 3.5 is
    // missing; rounding up allows 4 pieces, where rounding down would stop at 3 and leave the
    // field short. The title still shows 3.5.
    const float required = farming->Water.y - farming->Water.x;
    const std::string name = L10N::T::GetName(Interaction::Watering);
    Ref<Artifact> field(&artifact);
    selector->MyInventory()
        .Filter(Tagged("water"))
        .SelectableCount(static_cast<int>(std::ceil(required)))
        .Title(L10N::T::_("{0}  0/{1}", name, required))
        .OnChanged(PopupItemSelector::OnList{Forever(),
                                             [selector, name, required](const PopupItemSelector::Chosen* chosen) {
                                                 const auto count = chosen ? chosen->size() : 0;
                                                 selector->Title(L10N::T::_("{0}  {1}/{2}", name, count, required));
                                             }})
        .OnConfirmed(PopupItemSelector::OnList{_waterPlantTimer.get(),
                                               [this, field](const PopupItemSelector::Chosen* chosen) {
                                                   if (field) SendWaterPlant(*field, IdsOf(chosen));
                                               }})
        .Show(SelectorSeconds);
}

// Only the interaction code sets this apart from SendWaterPlant; everything after that is shared.
void ArtifactInteractions::SendFertilizePlant(Artifact& artifact, std::vector<std::string> itemIds) {
    SendFieldItems(artifact, std::move(itemIds), Interaction::Fertilize);
}

void ArtifactInteractions::SendWaterPlant(Artifact& artifact, std::vector<std::string> itemIds) {
    SendFieldItems(artifact, std::move(itemIds), Interaction::Watering);
}

// Puts the chosen items to the lock confirmation and sends what it hands back. The ids are looked
// up in the inventory once more, and one that is no longer found drops out of the question.
void ArtifactInteractions::SendFieldItems(Artifact& artifact, std::vector<std::string> itemIds, Interaction code) {
    MessageBox* box = UIManager::GetMessageBox();
    auto* inventory = InventorySystem::Instance().Get();
    // Confirming an empty selection ends here, before any timer starts or any request is sent.
    if (itemIds.empty() || !box || !inventory) return;
    std::vector<const ItemData*> items;
    for (const std::string& id : itemIds) {
        if (const ItemData* item = inventory->FindItem(id)) items.push_back(item);
    }
    Ref<Artifact> field(&artifact);
    // Any code but Fertilize counts as watering, here and again in SendFieldRequest. The two
    // choices must agree, or one action would run with the other's gauge and motion.
    const std::shared_ptr<PredictTimer> timer =
        code == Interaction::Fertilize ? _fertilizePlantTimer : _waterPlantTimer;
    box->ShowLockConfirm(items, Callback<void(const std::vector<std::string>&)>{
                                    Forever(), [field, code, timer](const std::vector<std::string>& itemIds) {
                                        // These ids are the ones that the box passes to the
                                        // callback. They hide the method's parameter of the same
                                        // name, which is not sent.
                                        if (field) SendFieldRequest(*field, code, itemIds, timer);
                                    }});
}

// Starts a guessed timer, sends the request and lets the replies correct the guess. A timer reply
// sets the real duration, an energy warning pauses until the player decides, and any other reply
// stops it.
void ArtifactInteractions::SendFieldRequest(Artifact& field, Interaction code, const std::vector<std::string>& itemIds,
                                            const std::shared_ptr<PredictTimer>& timer) {
    // Kept as a function so that a restart after the energy warning uses the ping of that moment.
    // A ping of 0.2 gives 10.2 seconds.
    const auto guess = [] { return Connections::Frontend().Ping() + GuessedFieldSeconds; };
    // Played before the request is sent, so the player sees the work begin without waiting for the
    // server.
    timer->Play(guess());
    // True while the energy question is open. The handlers outlive this call and must all see the
    // same flag, so they share it through a pointer.
    auto confirming = std::make_shared<bool>(false);
    // The handlers hold the timer weakly, so a reply that is still awaited does not keep it alive.
    // Each one locks it first and does nothing when it has gone.
    const std::weak_ptr<PredictTimer> predicted = timer;
    const auto stop = [predicted] {
        if (auto running = predicted.lock()) running->Stop(true);
    };
    auto& connection = Connections::Frontend();
    // Both requests carry the same fields, so their replies can be handled by one chain.
    const auto reply = code == Interaction::Fertilize
                           ? connection.Send(Messages::FertilizePlant{field.EntityId, field.WorldTile, itemIds})
                           : connection.Send(Messages::WaterPlant{field.EntityId, field.WorldTile, itemIds});
    reply
        .On<Messages::Timer>(Forever(),
                             [predicted](const Messages::Timer& answer) {
                                 // Plays the same timer again with the server's duration, which
                                 // takes the place of the guess.
                                 if (auto running = predicted.lock()) running->Play(answer.Duration);
                             })
        .On<Messages::EnergyWarning>(
            Forever(),
            [predicted, confirming, stop, guess](const Messages::EnergyWarning&, const Network::PacketHeader& header) {
                // Paused and not stopped, because the player may still choose to go on.
                if (auto running = predicted.lock()) running->Pause();
                *confirming = true;
                LowEnergyWarning::Show(header, {Forever(), [predicted, confirming, stop, guess](auto result) {
                                                    *confirming = false;
                                                    // Only ignoring the warning carries on, and then
                                                    // with a new guess, as the server's real time has
                                                    // not come yet. Any other result ends the
                                                    // prediction.
                                                    auto running = predicted.lock();
                                                    if (result == LowEnergyWarning::Result::IgnoreWarning && running)
                                                        running->Play(guess());
                                                    else
                                                        stop();
                                                }});
            })
        .Rest(Forever(), [confirming, stop](const Network::Packet&) {
            // The request can end while the question is still open, and then the question has to
            // go too. The exchange reads and clears the flag in one step, so Hide is called only
            // for an open question, and the flag is already false when it runs.
            if (std::exchange(*confirming, false)) LowEnergyWarning::Hide();
            stop();
        });
}

// Asks nothing and predicts nothing: the gauge and the motion begin only when the server's time
// arrives.
void ArtifactInteractions::Uproot(Artifact& artifact) {
    Connections::Frontend()
        .Send(Messages::UprootPlant{artifact.EntityId, artifact.WorldTile})
        .On<Messages::Timer>(Forever(), [](const Messages::Timer& timer) {
            TimerSystem::SetGaugeAndPlayMotion(timer.Duration, UprootIcon, GatherMotion, "uproot");
        });
}

void ArtifactInteractions::GrowRapidly(Artifact& artifact) {
    const auto& farming = artifact.ArtifactState.Farming;
    // A plant without a rapid growth cost cannot be hurried, so no question appears.
    if (!farming || !farming->RapidGrowthCost) return;
    // Cut to a whole number for the box. The price is only shown, as SendGrowRapidly sends just
    // the field's id and tile.
    const auto price = static_cast<std::int64_t>(farming->RapidGrowthCost->Get());
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // The plant's name comes from the server's tables, but a field may carry a name of its owner's.
    const std::string comment =
        L10N::T::_("<em>{0}</em>{0:-을} 즉시 성장시키시겠습니까?\n<alert>성공률에는 영향을 주지 않습니다.</alert>",
                   EscapeMarkup(farming->PlantName));
    Ref<Artifact> field(&artifact);
    box->ShowPayConfirm(price, Shared::Economy::Currency::Gem, comment,
                        MessageBox::OnOkCancel{Forever(), [field](bool confirmed) {
                                                   if (confirmed && field) SendGrowRapidly(*field);
                                               }});
}

void ArtifactInteractions::SendGrowRapidly(Artifact& artifact) {
    // Copied before sending, so the effect plays where the field stood even if the field has gone
    // when the OK arrives.
    const Vector3 centre = artifact.Center();
    Connections::Frontend()
        .Send(Messages::GrowRapidly{artifact.EntityId, artifact.WorldTile})
        .On<Messages::OK>(Forever(), [centre] { BuildSystem::PlayBuildFinished(centre); });
}

void ArtifactInteractions::Sprinkle(Artifact& artifact) {
    _sprinkleTimer->Play(GuessedSprinkleSeconds);
    // The player needs a free place at the sprinkler. When every place is taken they are told so,
    // and no request is sent.
    Node* attachment = FindAvailableAttachment(Interaction::Sprinkle, *artifact.GetNode());
    if (!attachment) {
        UIManager::SystemMsg(L10N::T::_("인원이 초과되어 사용할 수 없습니다."), 3);
        return;
    }
    // The player is put in place before the request leaves, so that the motion started by the
    // reply plays at the sprinkler.
    SnapToAttachment(*attachment);
    std::weak_ptr<PredictTimer> timer = _sprinkleTimer;
    // Each reply has its own part: SprinkledInfo draws the tiles, a timer sets the real duration
    // and starts the motion, and anything else stops the prediction. The handlers do not lean on
    // one another, so the tiles can show before the time is known.
    Connections::Frontend()
        .Send(Messages::Sprinkle{artifact.EntityId, artifact.WorldTile})
        .On<Messages::SprinkledInfo>(Forever(),
                                     [sprinkler = Ref<Artifact>(&artifact)](const Messages::SprinkledInfo& info) {
                                         if (sprinkler) ShowSprinkledTiles(*sprinkler, info);
                                     })
        .On<Messages::Timer>(Forever(),
                             [timer](const Messages::Timer& reply) {
                                 if (auto sprinkling = timer.lock()) {
                                     // Until here the gauge ran on the ten seconds guessed. The
                                     // motion begins only now, because it is given the same
                                     // duration as the timer.
                                     sprinkling->Play(reply.Duration);
                                     PlayerController::MotionUpdater().Motion(
                                         SprinkleMotion, {.Time = reply.Duration, .ForceTransition = true});
                                 }
                             })
        .Rest(Forever(), [timer](const Network::Packet&) {
            // Without this the guessed gauge would run on although no sprinkling takes place.
            if (auto sprinkling = timer.lock()) sprinkling->Stop(true);
        });
}

} // namespace Tarvish::Logic::Interactions
