/*
 * Merges three sources into one list of accelerators, keyed by EntityId. A region list replaces
 * everything, a single info updates or adds one entry, and an artifact's state change updates,
 * adds or removes one. Changes to the list end by raising WarpAcceleratorsUpdated, and the lookups
 * scan the list in its order when asked. The acquisition record is kept apart from the list: a
 * server message or a reward effect replaces it whole, without raising that event.
 */
#include "logic/map/WarpAcceleratorSystem.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/shop/RewardEffects.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(WarpAcceleratorSystem);

namespace {

using Status = Shared::Accelerator::AcceleratorStatus;

// An info without a participant list counts as one the player has no part in.
bool TakesPart(const Messages::WarpAcceleratorInfo& info) {
    const auto& participants = info.Warpaccelerator.Participants;
    return participants && std::ranges::find(*participants, GameManager::PlayerId) != participants->end();
}

bool IsRunning(Status status) {
    return status == Status::Waiting || status == Status::Processing || status == Status::Intermission;
}

} // namespace

void WarpAcceleratorSystem::OnAwake() {
    // Both connections feed the same handlers, so a region list from either one replaces what the
    // other brought.
    for (Network::Connection* connection : {&Connections::Frontend(), &Connections::Zevorazoro()}) {
        connection->On<Messages::WarpAcceleratorsInRegion>(this, &WarpAcceleratorSystem::OnRegionList);
        connection->On<Messages::WarpAcceleratorInfo>(this, &WarpAcceleratorSystem::OnInfo);
    }
    Connections::Frontend().On<Messages::WarpAcceleratorAcquisition>(
        this,
        [this](const Messages::WarpAcceleratorAcquisition& acquisition) { _warpAcceleratorAcquisition = acquisition; });
    Artifact::ArtifactStateChanged.Add(this, &WarpAcceleratorSystem::OnArtifactStateChanged);
    StatisticsSystem::Instance()->Rewarded.Add(this, [this](const Messages::Rewarded& rewarded) {
        // Rewards with another kind of effect leave the acquisition as it was.
        if (const auto* effect = rewarded.Effect.As<Messages::WarpAccelerationRewardsEffect>())
            _warpAcceleratorAcquisition = effect->Acquisition;
    });
}

void WarpAcceleratorSystem::OnRegionList(const Messages::WarpAcceleratorsInRegion& list) {
    // A message without a list counts as an empty one, so old entries do not linger.
    _warpAccelerators = list.Warpaccelerators.value_or(std::vector<Messages::WarpAcceleratorInfo>{});
    WarpAcceleratorsUpdated.Raise();
}

void WarpAcceleratorSystem::OnInfo(const Messages::WarpAcceleratorInfo& info) {
    // Overwriting in place keeps the entry's position, which the lookups below depend on when
    // several entries match.
    const auto found = std::ranges::find(_warpAccelerators, info.EntityId, &Messages::WarpAcceleratorInfo::EntityId);
    if (found != _warpAccelerators.end())
        *found = info;
    else
        _warpAccelerators.push_back(info);
    WarpAcceleratorsUpdated.Raise();
}

void WarpAcceleratorSystem::OnArtifactStateChanged(Artifact* artifact) {
    const auto found =
        std::ranges::find(_warpAccelerators, artifact->EntityId, &Messages::WarpAcceleratorInfo::EntityId);
    const auto& accelerator = artifact->ArtifactState.Warpaccelerator;
    if (!accelerator) {
        // An artifact without an accelerator that was not listed either changes nothing, so
        // listeners are not woken.
        if (found == _warpAccelerators.end()) return;
        _warpAccelerators.erase(found);
    } else {
        Messages::WarpAcceleratorInfo info{artifact->EntityId, artifact->WorldTile, *accelerator};
        if (found != _warpAccelerators.end())
            *found = std::move(info);
        else
            _warpAccelerators.push_back(std::move(info));
    }
    WarpAcceleratorsUpdated.Raise();
}

std::optional<Messages::WarpAcceleratorInfo> WarpAcceleratorSystem::GetMyWarpAcceleratorInfo() const {
    std::optional<Messages::WarpAcceleratorInfo> mine;
    for (const auto& info : _warpAccelerators) {
        if (!TakesPart(info)) continue;
        // The first match is taken whatever its status, and after that only a running one replaces
        // it. With A ended, B running and C ended, the result goes A, B and stays B.
        if (!mine || IsRunning(info.Warpaccelerator.Status)) mine = info;
    }
    return mine;
}

std::optional<Messages::WarpAcceleratorInfo>
WarpAcceleratorSystem::GetRewardedWarpAcceleratorInfo(std::optional<Point2> tile) const {
    std::optional<Messages::WarpAcceleratorInfo> last;
    std::optional<Messages::WarpAcceleratorInfo> atTile;
    for (const auto& info : _warpAccelerators) {
        // Both candidates are gathered in one pass. If no ended entry stands at the given tile,
        // the last ended one is returned instead.
        if (info.Warpaccelerator.Status != Status::End || !TakesPart(info)) continue;
        last = info;
        if (tile && info.Tile == *tile) atTile = info;
    }
    return atTile ? atTile : last;
}

std::pair<int, int> WarpAcceleratorSystem::GetWarpMatterAcquisition() const {
    const auto& matter = _warpAcceleratorAcquisition.WarpMatter;
    const auto [acquired, limit] = matter.Acquired;
    // The acquired amount counts only until RefreshAt; from then on the full limit is open again.
    // Before it, 30 acquired of 100 leaves 70, and 120 of 100 leaves 0 rather than a negative
    // number.
    if (Connections::Frontend().GetPredictedServerTime() < matter.RefreshAt)
        return {std::max(0, limit - acquired), limit};
    return {limit, limit};
}

} // namespace Tarvish
