/*
 * Brings together what is known of a member from three sources: the gateway's player info, the
 * latest status record, and the figure in the local world. A live gauge goes before the ratio from
 * the status, and a member with a figure counts as online whatever the status said.
 */
#include "logic/party/Member.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "logic/map/MapSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "net/messages/social/Party.h"

namespace Tarvish::Logic::Party {

namespace {

float Ratio(const Vector2& pair) {
    // 30 of 120 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
    return pair.y > 0 ? pair.x / pair.y : 0;
}

} // namespace

Member::Member(std::string entityId, bool isLeader, bool isAccepted)
    : EntityId(std::move(entityId)), IsLeader(isLeader), IsAccepted(isAccepted) {
    PlayerInfoManager::Instance()->RequestPlayerInfo(EntityId, {this, [this](const PlayerInfoManager::Info& info) {
                                                                    PlayerInfo = info;
                                                                    // Only fills a gap: if the region's own record has
                                                                    // already brought a name, a later player info does
                                                                    // not replace it.
                                                                    if (RegionName.empty())
                                                                        RegionName = info->RegionName();
                                                                    PlayerInfoUpdated.Raise(info);
                                                                }});
}

void Member::SetStatus(const Messages::PartierStatus& status) {
    _life = Ratio(status.Health);
    _stamina = Ratio(status.Energy);
    _expiresAt = status.IsOnline ? status.ExpiresAt : 0;
    Tile = status.Tile;
    // The region is asked for only when its id changes, not with every status.
    if (status.RegionId == RegionId) return;
    RegionId = status.RegionId;
    if (RegionId.empty() || !MapSystem::HasInstance()) return;
    MapSystem::Instance()->GetRegion(RegionId,
                                     {this, [this](const Messages::Region& region) { RegionName = region.Name; }});
}

void Member::SetPlayer(PlayerBehavior* player) {
    _player = player;
}

float Member::GetGaugeRatio(const Gauge& gauge) {
    const float max = gauge.RealMax();
    return max > 0 ? gauge.Get() / max : 0;
}

float Member::Life() const {
    // While the figure's gauge is still none, the ratio from the last status stands in.
    if (const PlayerBehavior* player = _player.Get(); player && !player->Life.IsNone())
        return GetGaugeRatio(player->Life);
    return _life;
}

float Member::Stamina() const {
    if (const PlayerBehavior* player = _player.Get(); player && !player->Stamina().IsNone())
        return GetGaugeRatio(player->Stamina());
    return _stamina;
}

bool Member::IsLocalPlayer() const {
    return EntityId == GameManager::PlayerId;
}

bool Member::IsOffline() const {
    if (IsLocalPlayer() || _player) return false;
    // With an expiry of 500 the member is online at 499 and offline at 500. The 0 of an offline
    // status has already passed.
    return Connections::Frontend().GetPredictedServerTime() >= _expiresAt;
}

} // namespace Tarvish::Logic::Party
