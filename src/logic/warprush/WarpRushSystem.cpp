#include "logic/warprush/WarpRushSystem.h"

#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushSystem);

void WarpRushSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::S02EntreeInfo>(this, [this](const Messages::S02EntreeInfo& info, const auto&) {
        SetInEntreeQueue(true);
        _entreeInfo = info;
        EntreeInfoUpdated.Raise(info);
    });
    server.On<Messages::S02EntreeFailed>(this, [this](const auto&, const auto&) { SetInEntreeQueue(false); });
    server.On<Messages::S02LobbyInfo>(
        this, [this](const Messages::S02LobbyInfo& info, const auto&) { LobbyInfoUpdated.Raise(info); });
    // TODO(warp rush): the entry to-do on the queue's changes, and the menu's switch by level and option.
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] { _daysPassed = -1; });
    GameManager::Instance()->PreReconnect.Add(this, [this] { SetInEntreeQueue(false); });
}

void WarpRushSystem::SetInEntreeQueue(bool inQueue) {
    if (std::exchange(_isInEntreeQueue, inQueue) != inQueue) IsInEntreeQueueChanged.Raise();
}

void WarpRushSystem::Enqueue() {
    if (_isRequesting) return;
    MapSystem::CheckUnstableItem([owner = Ref<WarpRushSystem>(this)] {
        if (!owner || owner->_isRequesting) return;
        owner->_isRequesting = true;
        Connections::Frontend()
            .Send(Messages::S02EnqueueEntree{})
            .On<Messages::OK>(owner.Get(), [owner] { owner->SetInEntreeQueue(true); })
            .All(owner.Get(), [owner] { owner->_isRequesting = false; });
    });
}

void WarpRushSystem::Dequeue() {
    if (std::exchange(_isRequesting, true)) return;
    Connections::Frontend()
        .Send(Messages::S02DequeueEntree{})
        .On<Messages::OK>(this, [this] { SetInEntreeQueue(false); })
        .All(this, [this] { _isRequesting = false; });
}

void WarpRushSystem::RequestLobbyInfo() {
    Connections::Frontend().Send(Messages::S02GetLobbyInfo{});
}

void WarpRushSystem::OnUpdate() {
    if (!GameManager::IsReady || !GameManager::Region || !GameManager::Region->IsWarpRush()) return;
    const int days = TimeGauge::DaysPassedFrom(GameManager::Region->CreatedAt);
    if (days == _daysPassed) return;
    _daysPassed = days;
    DayChanged.Raise();
}

} // namespace Tarvish
