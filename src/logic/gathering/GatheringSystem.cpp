/*
 * Runs a gathering from the menu entry to its outcome, with a gauge that starts before the server
 * has answered. Collectible records become a list of yields with a tool chosen for each, and from
 * that the collect entries of the interaction menu. From there a gathering goes through Gathering,
 * which may ask about a locked tool, DoGathering, which walks to the target, and
 * ReadyForGathering, which sends the request and sorts its replies. The current yield marks a
 * gathering under way: success, failure and the selection of a target all clear it. A request
 * counter keeps late waits from ending a newer gathering.
 */
#include "logic/gathering/GatheringSystem.h"

#include "actors/ImmovableBase.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/motions/MotionMap.h"
#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/base/Log.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagFilter.h"
#include "logic/menu/MenuSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "world/terrain/DataHelper.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(GatheringSystem);

namespace {

using Interaction = InteractionData::Interaction;
using Result = Shared::Item::Result;

/// Seconds, beyond the server's duration and the ping, that the predicted timer waits for the outcome.
constexpr float PredictMargin = 2.0f;
constexpr float RequireTagPopupSeconds = 600.0f;
/// A slipped or failed gathering sounds alike.
constexpr const char* FailedSound = "UI_Gathering_Fail_01";

// Cuts the fraction off towards zero, so (3.7, -1.2) gives (3, -1), where rounding down would give
// -2 for the second.
Point2 TruncatedTile(InteractionObject& target) {
    const Vector2 tile = target.RequestTile();
    return Point2(static_cast<int>(std::trunc(tile.x)), static_cast<int>(std::trunc(tile.y)));
}

/// The collect entry of a generator: its name carries the level where it differs from the object's.
InteractionMenuData CollectEntry(const std::shared_ptr<GatheringData>& gathering, int parentLevel) {
    using L10N::T::_;
    const GatheringData& data = *gathering;
    InteractionMenuData entry(Interaction::Collect);
    entry.GatheringData = gathering;
    entry.Id = data.GeneratorId;
    entry.Count = data.Amount;
    entry.Duration = data.Duration;
    entry.SetIcon({.Main = data.Icon});
    // A parent level below 1 means that the object's level is unknown, and the yield's own level
    // is then shown emphasised. With a parent level of 5, a yield of level 3 is emphasised too,
    // one of level 7 is shown weak and one of level 5 carries no level.
    if (parentLevel < 1 || data.Level < parentLevel)
        entry.SetName(_("{0} <em>{1:lv:}</em>", data.Name, data.Level));
    else if (data.Level > parentLevel)
        entry.SetName(_("{0} <weak>{1:lv:}</weak>", data.Name, data.Level));
    else
        entry.SetName(data.Name);
    return entry;
}

/// Asks first: the loot is shared, and once given up it is the others'.
void ConfirmGiveUpDistribution(InteractionObject& target) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // Copied out because the answer comes later, when the target may no longer exist.
    const std::string entityId = target.EntityId();
    const Point2 tile = TruncatedTile(target);
    box->Show(L10N::T::_("전리품의 권한을 포기하시겠습니까?"),
              L10N::T::_("[icon=icon_make_alert] 모두에게 전리품 획득 권한이 공유됩니다."),
              MessageBox::OnOkCancel{box, [entityId, tile](bool confirmed) {
                                         if (!confirmed) return;
                                         GatheringSystem::GiveUpDistribution(entityId, tile);
                                         InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
                                     }});
}

} // namespace

void GatheringSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    // This record arrives outside a touch, so the changed menu is applied here. The PostTouched
    // handler below fills the list that it is handed and does not apply it.
    frontend.On<Messages::Collectible>(this, [this](const Messages::Collectible& collectible) {
        InteractionMenuList& list = InteractionSystem::Instance()->MenuList();
        SetCollectible(collectible, list);
        list.Apply();
    });
    // A change to the current target makes the client ask for the collectible again, and the reply
    // then takes the path of the handler above. Changes to other entities are ignored.
    frontend.On<Messages::CollectibleChanged>(this, [](const Messages::CollectibleChanged& changed) {
        const Ref<InteractionSystem> interaction = InteractionSystem::Instance();
        auto* target = const_cast<InteractionObject*>(interaction->Target());
        if (!target || target->EntityId() != changed.EntityId) return;
        Connections::Frontend().Send(
            Messages::GetCollectible{.EntityId = target->EntityId(), .Tile = TruncatedTile(*target)});
    });
    frontend.On<Messages::Collected>(this, &GatheringSystem::OnCollected);
    frontend.On<Messages::CollectibleDisplay>(this, [this](const Messages::CollectibleDisplay& display) {
        UpdateCollectibleDisplay(display.EntityId, &display);
    });
    InventorySystem::Instance()->PlayerItemExpired.Add(this, [this](const Messages::ItemExpired& expired) {
        // The tools are chosen again only if an expired item was the choice of some yield;
        // otherwise the choices stand.
        const bool chosen = std::ranges::any_of(_gatheringList, [&](const auto& data) {
            return data->BestTool && expired.ItemNames.contains(data->BestTool->Id);
        });
        if (!chosen) return;
        for (const auto& data : _gatheringList) data->FindBestTool(InventorySystem::Instance()->PlayerItemList());
    });
    const Ref<InteractionSystem> interaction = InteractionSystem::Instance();
    // Selecting a target drops the gathering under way. This also holds during the walk:
    // ReadyForGathering then finds no yield and sends nothing.
    interaction->InteractionTargetSelected.Add(this, [this](const InteractionObject*) { SetCurrentGatheringData({}); });
    interaction->PostTouched.Add(this, [this](InteractionMenuList& list, const InteractionObject&) {
        SetCollectible(InteractionSystem::Instance()->LastTouched.Collectible, list);
    });
    interaction->AddInteractionHandler(Interaction::GiveUpDistribution, {this, [](InteractionObject* target) {
                                                                             if (target)
                                                                                 ConfirmGiveUpDistribution(*target);
                                                                         }});
    // The timer exists only once the main scene has loaded, which is why the methods below check
    // it for null.
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] { MakeCollectTimer(); });
    // The permissions are forgotten without raising CollectiblePermissionChanged; later
    // CollectibleDisplay records fill the set again.
    GameManager::Instance()->PreReconnect.Add(this, [this] { _hasCollectiblePermissionEntities.clear(); });
}

void GatheringSystem::MakeCollectTimer() {
    _collectTimer = std::make_shared<Logic::Timer::PredictTimer>(GameManager::PlayerId, "Collect");
    _collectTimer->Started.Add(this, [this](Logic::Timer::PredictTimer* started) {
        // The icon is that of the current yield, so the yield has to be set before the timer
        // plays, as DoGathering does.
        auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(started->GetTimer());
        if (gauge && _currentGatheringData) gauge->AddIcon(_currentGatheringData->Icon);
    });
    _collectTimer->Ended.Add(this, [this](Logic::Timer::PredictTimer*) { AwaitOutcome(); });
    // The generator's id names the collect entry that the timer stands for; it is empty while
    // nothing is being gathered.
    InteractionSystem::Instance()->MenuList().RegisterTimer(
        Interaction::Collect, *_collectTimer,
        {this, [this] { return _currentGatheringData ? _currentGatheringData->GeneratorId : std::string(); }});
}

void GatheringSystem::SetCurrentGatheringData(std::shared_ptr<GatheringData> data) {
    // The pointers are compared, so setting the same yield again leaves the timer alone. The
    // shared pointer also keeps the yield alive after SetCollectible has erased it from the list.
    if (data == _currentGatheringData) return;
    _currentGatheringData = std::move(data);
    if (_collectTimer) _collectTimer->Stop(true);
}

void GatheringSystem::SetCollectible(const Messages::Collectible& collectible, InteractionMenuList& menuList) {
    const Ref<InteractionSystem> interaction = InteractionSystem::Instance();
    const InteractionObject* target = interaction->Target();
    // A record for anything but the current target is dropped, as its yields would land in the
    // wrong menu.
    if (!target || collectible.EntityId.empty() || target->EntityId() != collectible.EntityId) return;
    _lastGatherSize = collectible.Size;
    // Every yield is marked as gone, Set marks those in the record as valid again, and what is
    // still unmarked is erased below. With A and B in the list and B and C in the record, B is
    // refilled in place, C is appended and A goes.
    for (const auto& data : _gatheringList) data->IsValid = false;
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    for (const auto& generator : collectible.Generators) {
        const bool critical = generator.Id == collectible.CriticalGenerator;
        std::shared_ptr<GatheringData> data = FindGatheringData(generator.Id);
        if (data)
            data->Set(generator, critical);
        else
            data = _gatheringList.emplace_back(std::make_shared<GatheringData>(generator, critical));
        // Needed for a refilled yield as much as for a new one, since Set leaves both without a
        // tool.
        data->FindBestTool(items);
    }
    // Runs from the back so that an erased yield does not shift those still to be visited.
    for (int i = static_cast<int>(_gatheringList.size()) - 1; i >= 0; --i) {
        if (!_gatheringList[i]->IsValid) _gatheringList.erase(_gatheringList.begin() + i);
    }
    // The old collect entries go before the new ones are added, or a refresh would list the yields
    // twice.
    for (int i = menuList.Count() - 1; i >= 0; --i) {
        if (menuList[i].Action == Interaction::Collect) menuList.RemoveAt(i);
    }
    // LastTouched may describe another object than this record; the level is then 0, which
    // CollectEntry treats as unknown.
    const int level = interaction->LastTouched.EntityId == collectible.EntityId ? interaction->LastTouched.Level : 0;
    for (const auto& data : _gatheringList) menuList.Add(CollectEntry(data, level));
    if (!collectible.Generators.empty() && HasCollectiblePermission(collectible.EntityId)) {
        InteractionMenuData giveUp(Interaction::GiveUpDistribution);
        giveUp.SetColor({1, 0, 0, 1});
        giveUp.Duration = -1;
        menuList.Add(giveUp);
    }
}

void GatheringSystem::UpdateCollectibleDisplay(const std::string& entityId,
                                               const Messages::CollectibleDisplay* display) {
    // A null display counts as no permission, just like a list without the player.
    const bool permitted = display && std::ranges::find(display->DistributableEntities, GameManager::PlayerId) !=
                                          display->DistributableEntities.end();
    if (permitted) {
        // The set itself tells whether anything changed: a second record that still lists the
        // player inserts nothing and raises no event.
        if (_hasCollectiblePermissionEntities.insert(entityId).second)
            CollectiblePermissionChanged.Raise(entityId, true);
    } else if (_hasCollectiblePermissionEntities.erase(entityId) > 0) {
        CollectiblePermissionChanged.Raise(entityId, false);
    }
}

// Gives -1 for an unknown id, which FindGatheringData turns into null and Gathering by id into
// doing nothing.
int GatheringSystem::GatheringDataIndexOf(const std::string& generatorId) const {
    const auto found = std::ranges::find(_gatheringList, generatorId, &GatheringData::GeneratorId);
    // The projection reads through the pointer.
    return found == _gatheringList.end() ? -1 : static_cast<int>(found - _gatheringList.begin());
}

std::shared_ptr<GatheringData> GatheringSystem::FindGatheringData(const std::string& generatorId) const {
    const int index = GatheringDataIndexOf(generatorId);
    return index < 0 ? nullptr : _gatheringList[index];
}

void GatheringSystem::Gathering(const std::string& generatorId) {
    if (auto data = FindGatheringData(generatorId)) Gathering(std::move(data));
}

void GatheringSystem::Gathering(std::shared_ptr<GatheringData> data) {
    if (!data) return;
    std::shared_ptr<ItemData> tool = data->BestTool;
    MessageBox* box = UIManager::GetMessageBox();
    // Only a tool that fulfils a requirement is put to the lock question. Bare hands or a tool
    // that is too weak go on directly, as does everything when there is no message box. The check
    // also ensures that the tool is not null where it is dereferenced below, since a null item
    // never qualifies.
    if (!data->CanGateringWithThisTool(tool.get()) || !box) {
        DoGathering(std::move(data), std::move(tool));
        return;
    }
    box->ShowLockConfirm(*tool, {this, [this, data, tool] { DoGathering(data, tool); }});
}

void GatheringSystem::DoGathering(std::shared_ptr<GatheringData> data, std::shared_ptr<ItemData> tool) {
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    // The target may have gone while the lock question was open.
    if (!target || !target->Target()) return;
    // Stopped explicitly because SetCurrentGatheringData returns early when the same yield is
    // gathered again.
    StopCollectTimer();
    SetCurrentGatheringData(std::move(data));
    // The walk to the target may take longer than any grace: what waited for an outcome before waits no more.
    ++_collectRequests;
    // Kept apart from the yield's BestTool, which a new record or an expired item can change
    // during the walk. The request names this one.
    _currentGatheringTool = std::move(tool);
    // Without a controller there is no walk to wait for, so the request goes out at once.
    if (!PlayerController::HasInstance()) {
        ReadyForGathering();
        return;
    }
    PlayerController::Instance()->MoveToTarget(target->Target(), {this, [this] { ReadyForGathering(); }},
                                               target->CalcInteractionDistance(), false);
}

void GatheringSystem::ReadyForGathering() {
    auto& target = InteractionSystem::Instance()->LastInteractionTarget;
    // Checked again because the walk takes time: the target may be gone, or a new selection may
    // have cleared the yield.
    if (!target || !_currentGatheringData) return;
    const std::shared_ptr<GatheringData> data = _currentGatheringData;
    // The gauge starts ahead of the reply only if the yield looks gatherable from here. The
    // request is sent in either case, so that the server can answer which tool or skill is
    // lacking.
    if (data->Enabled && data->BestPerformance > 0) MakePredictGatheringTimer();
    _confirming = false;
    ++_collectRequests;
    Connections::Frontend()
        .Send(Messages::Collect{.EntityId = target->EntityId(),
                                .Tile = TruncatedTile(*target),
                                .GeneratorId = data->GeneratorId,
                                .Level = data->Level,
                                .ToolItemId = _currentGatheringTool ? _currentGatheringTool->Id : ""})
        .On<Messages::Timer>(this,
                             [this](const Messages::Timer& reply) {
                                 // The gathering may have been dropped while the request was on
                                 // its way; its gauge must not start again then.
                                 if (!_currentGatheringData) {
                                     StopCollectTimer();
                                     return;
                                 }
                                 // The server's duration takes the place of the predicted one. The
                                 // yield keeps it, so a prediction made later, as after the energy
                                 // warning, starts from this value.
                                 _currentGatheringData->Duration = reply.Duration;
                                 _currentGatheringData->DurationChanged.Raise(reply.Duration);
                                 PlayCollectTimer(reply.Duration);
                             })
        .On<Messages::EnergyWarning>(
            this,
            [this](const Messages::EnergyWarning&, const Network::PacketHeader& header) {
                // PauseCollectTimer reports false if the timer is missing or has stopped; the
                // warning is then declined for the player and no dialog opens.
                if (!PauseCollectTimer()) {
                    // The server waits for an answer all the same: the player never saw the question.
                    Connections::Frontend().Send(Messages::Confirm{.Confirmation = false}, true, header.ReplyOf);
                    return;
                }
                // While this is set, the delayed check in AwaitOutcome leaves the gathering alone,
                // and the last handler below knows that a dialog has to be hidden.
                _confirming = true;
                LowEnergyWarning::Show(header, {this, [this](LowEnergyWarning::Result result) {
                                                    _confirming = false;
                                                    if (result == LowEnergyWarning::Result::IgnoreWarning) {
                                                        // The pause halted the gauge, so going on plays it
                                                        // with a new prediction.
                                                        MakePredictGatheringTimer();
                                                        return;
                                                    }
                                                    // Any other answer ends the gathering here, without
                                                    // waiting for a further reply.
                                                    StopCollectTimer();
                                                    OnGatheringFailed();
                                                }});
            })
        .On<Messages::Collected>(this, [] {})
        .On<Messages::Collectible>(this, [] {})
        .On<Messages::ToolNeeded>(this,
                                  [this](const Messages::ToolNeeded& reply) {
                                      OnToolNeeded(reply);
                                      StopCollectTimer();
                                      OnGatheringFailed();
                                  })
        .On<Messages::SkillNeeded>(this,
                                   [this](const Messages::SkillNeeded& reply) {
                                       SkillSystem::Instance()->SkillNeeded(reply);
                                       SkillNeeded.Raise(reply);
                                       StopCollectTimer();
                                       OnGatheringFailed();
                                   })
        .Rest(this, [this] {
            // Takes the replies that have no handler above. Collected and Collectible have empty
            // ones there so that a good outcome does not end up here as a failure; the
            // subscriptions made in OnAwake do their work. The flag is cleared as it is read, so
            // the dialog is hidden once.
            if (std::exchange(_confirming, false)) LowEnergyWarning::Hide();
            StopCollectTimer();
            OnGatheringFailed();
        });
}

// The gauge running out does not end a gathering, since the Collected record may still be on its
// way. It gets OutcomeGraceSeconds more, and if nothing has come by then the gathering ends as
// failed, so that the player is not left waiting in it.
void GatheringSystem::AwaitOutcome() {
    if (!IsGathering()) return;
    // Say the counter stands at 7 when the gauge ends. A new gathering makes it 8 in DoGathering
    // and 9 in ReadyForGathering, so the delayed check sees that its 7 is out of date and leaves
    // the new one alone.
    const int request = _collectRequests;
    QUtility::DelayedCall(
        this,
        [this, request] {
            // Another request since, a gauge running again or an open question: this wait is over.
            if (request != _collectRequests || !IsGathering() || _confirming) return;
            if (_collectTimer && !_collectTimer->GetTimer()->IsStop) return;
            Log::Warning("No outcome came for the gathering: it ends without one");
            OnGatheringFailed();
        },
        OutcomeGraceSeconds);
}

void GatheringSystem::MakePredictGatheringTimer() {
    auto& target = InteractionSystem::Instance()->LastInteractionTarget;
    // With any of the three missing there is nothing to time, so a gauge that still runs is
    // stopped as well.
    if (!target || !_currentGatheringData || !_collectTimer) {
        StopCollectTimer();
        return;
    }
    const GatheringData& data = *_currentGatheringData;
    // Longer than the gathering itself, so that the gauge does not run out before the reply: a
    // duration of 3 with a ping of 0.1 gives 5.1 seconds. The Timer reply then plays it with the
    // server's figure alone.
    _collectTimer->Play(data.Duration + Connections::Frontend().Ping() + PredictMargin);
    MotionInfo::GatheringQuery query{
        .ToolTag = GatheringData::BarehandKey, .Resource = data.GeneratorId, .GatherSize = _lastGatherSize};
    // The bare-hands tag stays when the yield has no tool. Otherwise the tag is the first
    // requirement that the tool reaches, or empty if it reaches none.
    if (data.BestTool) query.ToolTag = data.CanGateringWithThisTool(data.BestTool.get()).value_or("");
    std::string motion;
    // The target's component decides which fields of the query are filled; a target with neither
    // component leaves the motion empty.
    if (target->GetTargetComponent<ImmovableBase>()) {
        query.NaturalType = target->EntityType();
        query.Info = DataHelper::GetBiomeSpriteInfo(target->EntityType());
        motion = MotionInfo::MotionMap::Instance().GetGatheringMotion(query);
    } else if (target->GetTargetComponent<CharacterBehavior>()) {
        query.AnimalType = target->EntityType();
        motion = MotionInfo::MotionMap::Instance().GetGatheringMotion(query);
    }
    std::string equip;
    ItemColor colors;
    // The model follows the tool named in the request, not BestTool. Without a tool it stays empty
    // with default colours, and a missing local player counts as not male.
    if (_currentGatheringTool) {
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        equip = ItemUtil::GetModel(_currentGatheringTool.get(), player && player->IsMale()).value_or("");
        colors = _currentGatheringTool->Colors();
    }
    _collectTimer->SetMotion(motion, equip, colors, 0.5f);
}

bool GatheringSystem::PauseCollectTimer() {
    if (!_collectTimer || _collectTimer->GetTimer()->IsStop) return false;
    _collectTimer->Pause();
    return true;
}

void GatheringSystem::PlayCollectTimer(float duration) {
    if (_collectTimer) _collectTimer->Play(duration);
}

void GatheringSystem::StopCollectTimer() {
    if (_collectTimer) _collectTimer->Stop(false);
}

void GatheringSystem::OnGatheringFailed() {
    // Cleared before the event, so that its listeners already find no gathering under way.
    SetCurrentGatheringData({});
    GatheringFailed.Raise();
}

void GatheringSystem::OnCollected(const Messages::Collected& collected) {
    // Comes first because the alarm for a big failure reads the icon of the current yield, which
    // is cleared further down.
    PlayCollectedAlarm(collected);
    // Listeners hear of the first item alone, and of none if its id is empty.
    if (!collected.Items.empty() && !collected.Items.front().Id.empty()) ItemCollected.Raise(collected.Items.front());
    SetCurrentGatheringData({});
    if (collected.RanOut) TargetRunOut.Raise();
    if (collected.Result == Result::BigFailure && PlayerController::HasInstance())
        PlayerController::MotionUpdater().Motion("Craft_Fail");
}

void GatheringSystem::PlayCollectedAlarm(const Messages::Collected& collected) {
    using L10N::T::_;
    AlarmGroup* alarms = UIManager::Alarm();
    if (!alarms) return;
    const Messages::Item* first = collected.Items.empty() ? nullptr : &collected.Items.front();
    AlarmRewardArgs args;
    // A big failure is told without an item, so it is handled before the check for one below. Its
    // icon is the yield's, or a question mark if the yield is gone or has no icon.
    if (collected.Result == Result::BigFailure) {
        args.Main = _("채집 실패");
        args.Sub = _("성공 확률 {0:P0}", collected.ActionInfo.SuccessRatio);
        const std::string icon = _currentGatheringData ? _currentGatheringData->Icon : "";
        args.Icon = {.Main = icon.empty() ? "icon_question" : icon};
        args.Sound = FailedSound;
        alarms->RewardAlarm(std::move(args), RewardEffectType::CollectFail);
        return;
    }
    // The texts take the name as {0} and the level as {1}, so they can put the level first
    // although the name is passed first.
    const char* main = nullptr;
    switch (collected.Result) {
    case Result::Failure: main = "{1:lv:} <em>{0}</em> 채집 실수", args.Sound = FailedSound; break;
    case Result::Success: main = "{1:lv:} <em>{0}</em> 채집", args.Sound = "UI_Gathering_Success_01"; break;
    case Result::GreatSuccess:
        main = "{1:lv:} <em>{0}</em> 채집 <em>대성공!</em>", args.Sound = "UI_Gathering_Great_01";
        break;
    default: return;
    }
    // Slips and successes name the item, so without one there is no alarm.
    if (!first) return;
    // The record may leave the name and icon to the prototype.
    const std::shared_ptr<ItemData> item = InventorySystem::GetOrMakeItemData(*first);
    // Without item data the record's own name is used; with it the item's name, or the prototype's
    // if that is empty.
    const std::string name = !item ? std::string(first->Name) : item->Name.empty() ? item->PrototypeName : item->Name;
    args.Main = _(main, name, first->Level);
    args.Sub = ItemUtil::ItemQualityString(*first);
    if (item) args.Icon = item->Icon;
    alarms->RewardAlarm(std::move(args), RewardEffectType::Collect);
}

std::string GatheringSystem::RequireToolText(const Messages::ToolNeeded& reply, int& level) {
    using L10N::T::_;
    level = 0;
    // The highest level among the tags stands for all: levels 1 and 3 give 3. It goes back to the
    // caller for the market search, while the text mentions it only from 2 upwards.
    for (const auto& [tag, tagLevel] : reply.Tags) level = std::max(level, tagLevel);
    if (level >= 2) return _("다음 중 하나의 도구가 필요합니다.\n{1:lv:}이상 <em>{0}</em>", reply.TagNames, level);
    return _("다음 중 하나의 도구가 필요합니다.\n<em>{0}</em>", reply.TagNames);
}

void GatheringSystem::OnToolNeeded(const Messages::ToolNeeded& reply) {
    int level = 0;
    const std::string text = RequireToolText(reply, level);
    ShowRequireTagPopup(reply.RecipeIds, reply.Tags, level, text);
}

void GatheringSystem::ShowRequireTagPopup(const std::vector<std::string>& recipeIds,
                                          const OrderedMap<std::string, int>& tags, int level,
                                          const std::string& text) {
    using L10N::T::_;
    ConfirmPopup* popup = ConfirmPopup::Next();
    if (!popup) return;
    // The first available recipe in the order of the ids wins and is offered for crafting. With
    // ids a, b and c of which b and c are available, b is chosen. If none is available, the first
    // id is used and the button offers to learn the skill instead.
    if (!recipeIds.empty()) {
        const Crafting::Recipe* chosen = nullptr;
        for (const std::string& id : recipeIds) {
            const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(id);
            if (recipe && recipe->Available) {
                chosen = recipe;
                break;
            }
        }
        // Copied as a string because the button is pressed after the reply that held the ids has
        // gone.
        const std::string recipeId = chosen ? chosen->Id : recipeIds.front();
        popup->AddButton({chosen ? _("제작하기") : _("스킬 배우기"), PresetButton::Style::Solid},
                         {Forever(), [recipeId] {
                              RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeSelectorGroup::RecipeType::Crafting,
                                                                           recipeId);
                          }});
    }
    // Needs tags to search by and an enabled market. If neither this button nor the recipe's is
    // added, the popup still appears with its text.
    if (!tags.empty() && MenuSystem::Instance()->IsEnabled(MenuType::Market)) {
        popup->AddButton(
            {_("장터 구매"), PresetButton::Style::Border},
            {Forever(), [filter = OrTagFilter(&tags), level] { MarketGroup::OpenAndSearch(&filter, nullptr, level); }});
    }
    popup->ShowInTurn(text, RequireTagPopupSeconds);
}

// Works from the id and the tile alone, so the target need not be there any more when the player
// confirms.
void GatheringSystem::GiveUpDistribution(const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::GiveUpDistribution{.EntityId = entityId, .Tile = tile})
        .Awaited(Instance().Get());
}

} // namespace Tarvish
