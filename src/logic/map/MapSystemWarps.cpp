// The warps of the map system: the start text, the unstable items, the mount, and the timed request.
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/map/Travel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish {

namespace {

/// The place that the start text names for each kind of destination.
std::string PlaceName(MapSystem::WarpTo to) {
    using enum MapSystem::WarpTo;
    // Destinations without a name of their own, such as Warp and WarpBack, give an empty string,
    // which GetWarpMsg uses to choose a shorter text.
    switch (to) {
    case Home: return L10N::T::_("집");
    case UrbanEstate: return L10N::T::_("도시섬 사유지");
    case PersonalEstate: return L10N::T::_("개인섬 사유지");
    case ClanEstate: return L10N::T::_("부족영토");
    case ClanWarphole: return L10N::T::_("거점");
    case Camp: return L10N::T::_("캠프");
    case Port: return L10N::T::_("항구");
    default: return {};
    }
}

// Relies on the order of the values in WarpTo: inserting or moving one changes which warps go
// through the unstable item check in TryWarp.
bool MayLeaveIsland(MapSystem::WarpTo to) {
    return to <= MapSystem::WarpTo::ClanWarphole;
}

} // namespace

std::string MapSystem::GetWarpMsg(const Messages::Region& region, WarpTo to) {
    const std::string place = PlaceName(to);
    // Without a region only the place can be named. Camp still gets a text, while Warp has neither
    // and gives an empty string, for which DoWarp shows no message.
    if (region.Id.empty()) return place.empty() ? std::string() : L10N::T::_("{0:으로} 워프합니다.", place);
    const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
    // An unknown region template is shown as level 0.
    const int level = island ? island->Level : 0;
    const std::string role = L10N::T::GetName(region.Role);
    if (place.empty()) return L10N::T::_("{0} {1:lv:} \n{2:으로} 워프합니다.", region.Name, level, role);
    return L10N::T::_("{0} {1:lv:} \n{2} {3:으로} 워프합니다.", region.Name, level, role, place);
}

// Every warp here starts with this method and passes through the unstable item check where needed,
// then UnmountAndDoWarp and DoWarp. Despite its name, onFinished is what sends the request to the
// server. It is called last, in DoWarp, so a warp dropped on the way sends nothing.
void MapSystem::TryWarp(WarpRequest onFinished, WarpTo to, const Messages::Region& region) {
    std::string warpMsg = GetWarpMsg(region, to);
    // Holds the request and the text by value, because the check may run it only after the server
    // or the player has answered.
    auto proceed = [this, onFinished = std::move(onFinished), warpMsg = std::move(warpMsg)] {
        UnmountAndDoWarp(onFinished, warpMsg);
    };
    // A warp within the same island loses no items, so it goes ahead without asking.
    if (MayLeaveIsland(to) && GameManager::Region->Id != region.Id) return CheckUnstableItem(std::move(proceed));
    proceed();
}

void MapSystem::Warp(Point2 tile) {
    TryWarp([tile] { return Connections::Frontend().Send(Messages::Warp{.Tile = tile}); }, WarpTo::Warp, {});
}

void MapSystem::WarpBack(const Messages::Region& region) {
    TryWarp([] { return Connections::Frontend().Send(Messages::WarpBack{}); }, WarpTo::WarpBack, region);
}

void MapSystem::ReturnToHome() {
    // Without a home point the text names the region of the returning point instead.
    const Messages::Region& region = Points.HomePoint ? Points.HomePoint->Region : Points.ReturningPoint.Region;
    TryWarp(
        [this] {
            // Raised together with the request, so listeners hear nothing when the player cancels
            // or a fight stops the warp.
            WhenReturnToHome.Raise();
            return Connections::Frontend().Send(Messages::ReturnToHome{});
        },
        WarpTo::Home, region);
}

void MapSystem::ReturnToCamp() {
    TryWarp(
        [this] {
            WhenReturnToCamp.Raise();
            return Connections::Frontend().Send(Messages::ReturnToCamp{});
        },
        WarpTo::Camp, {});
}

void MapSystem::WarpToPort() {
    TryWarp([] { return Connections::Frontend().Send(Messages::WarpToPort{}); }, WarpTo::Port, {});
}

// Runs the action at once on a stable island. On an unstable one it asks the server first, and the
// action then runs later or not at all.
void MapSystem::CheckUnstableItem(std::function<void()> action) {
    if (!GameManager::Region->IsUnstable()) return action();
    Connections::Frontend()
        .Send(Messages::CheckUnstableItem{})
        .On<Messages::ResultCheckUnstableItem>(
            Instance().Get(), [action](const Messages::ResultCheckUnstableItem& result) {
                // With nothing to lose there is no need for the question.
                if (result.TotalUnstableCount < 1) return action();
                MessageBox* box = UIManager::GetMessageBox();
                if (!box) return;
                box->Show(L10N::T::_("가방 또는 동물의 가방에 불안정 아이템이 남아 있습니다.\n화물 워프홀에서 사유지로 "
                                     "전송하지 않은 불안정 아이템은 이 섬 밖으로 나갈 때 모두 사라집니다.\n그래도 "
                                     "섬을 이동하시겠습니까?"),
                          MessageBox::OnOkCancel{Instance().Get(), [action](bool confirmed) {
                                                     // Cancelling simply drops the action, and the warp
                                                     // with it.
                                                     if (confirmed) action();
                                                 }});
            });
}

void MapSystem::RequestWarpBackCost(Callback<void(int64_t)> callback) {
    Connections::Frontend()
        .Send(Messages::GetWarpBackCost{})
        .On<Messages::WarpCosts>(Instance().Get(), [callback](const Messages::WarpCosts& costs) {
            // Only the first cost is passed on. With an empty list the callback is not called, so
            // callers must not count on an answer.
            if (!costs.Costs.empty()) callback(costs.Costs.front().Cost);
        });
}

void MapSystem::UnmountAndDoWarp(WarpRequest onFinished, std::string warpMsg) {
    // Off the mount first, at once, and the warp once off it.
    VehicleBase::RequestUnmountIfRiding(true, {Instance().Get(), [onFinished, warpMsg] {
                                                   // Getting off can finish later, when the map system
                                                   // may be gone, so the instance is looked up again.
                                                   if (MapSystem::HasInstance())
                                                       MapSystem::Instance()->DoWarp(onFinished, warpMsg);
                                               }});
}

void MapSystem::DoWarp(const WarpRequest& onFinished, const std::string& warpMsg) {
    // No warping out of a fight: the warp is dropped, silently.
    if (!WarpTimer || CombatSystem::IsInCombat()) return;
    if (PlayerController::HasInstance()) {
        PlayerController::Instance()->StopMove();
        WarpTimer->SetMotion("Warp_Begin", {}, {}, 1);
    }
    // Starts a provisional countdown before the server has answered. With a ping of 0.1 it runs
    // for 5.1, and the reply below restarts it with the real duration.
    WarpTimer->Play(Connections::Frontend().Ping() + 5);
    onFinished()
        .On<Messages::Timer>(this,
                             [this, warpMsg](const Messages::Timer& timer) {
                                 // If the countdown was stopped before the reply came, the warp is
                                 // no longer wanted: no text, no new countdown and no waiting.
                                 if (!WarpTimer || WarpTimer->GetTimer()->IsStop) return;
                                 if (!warpMsg.empty()) UIManager::SystemMsg(warpMsg, 3);
                                 WarpTimer->Play(timer.Duration);
                                 AwaitWarpMove(timer.Duration);
                             })
        .Rest(this, [this] {
            // Without a Timer in reply, the provisional countdown must not run on.
            if (WarpTimer) WarpTimer->Stop(true);
        });
}

// Tells the player when the teleport does not follow in time. Each wait takes a number from
// _warpWaits, and a later warp or a teleport raises the counter. If this wait is number 3 and a
// teleport makes it 4, the delayed call sees the difference and stays silent.
void MapSystem::AwaitWarpMove(float duration) {
    const int wait = ++_warpWaits;
    if (PlayerManager::HasInstance()) {
        PlayerManager& players = *PlayerManager::Instance();
        // Removing first keeps a single subscription, however many warps are made.
        players.Teleported.RemoveAll(this);
        players.Teleported.Add(this, [this](Shared::Teleport::TeleportType) { ++_warpWaits; });
    }
    // Copied now, to be compared with the island the player is on when the delay ends.
    const std::string region = GameManager::Region ? GameManager::Region->Id : std::string();
    // The delay is the warp's own duration plus ReplySeconds, so the server has its usual reply
    // time after the countdown ends.
    QUtility::DelayedCall(
        this,
        [this, wait, region] {
            // A later warp, a move, another island or a player who stepped off the warp leaves nothing to tell.
            if (wait != _warpWaits || !GameManager::Region || GameManager::Region->Id != region) return;
            if (WarpTimer && WarpTimer->GetTimer()->IsInterrupt) return;
            if (WarpTimer) WarpTimer->Stop(true);
            UIManager::SystemMsg(L10N::T::_("서버가 제때 응답하지 않았습니다."));
        },
        duration + static_cast<float>(Network::Connection::ReplySeconds));
}

} // namespace Tarvish
