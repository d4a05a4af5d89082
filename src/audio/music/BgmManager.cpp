/*
 * Plays one piece of background music at a time. OnUpdate looks in every _checkPlayingPeriod: in
 * Ready it waits for _readyFinishedAt and calls PlayBgm, and in the other states it notices that a
 * piece has ended and goes back to Ready through StopAndReadyBgm. Combat and estate events arrive
 * in between, set flags such as _combatMode and _enterClanWarphole, and may cut a wait or a piece
 * short. PlayBgm reads the flags in a fixed order: combat, air balloon, clan warphole, then
 * region.
 */
#include "audio/music/BgmManager.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {
namespace {

using Shared::Estate::OwnerType;
using Shared::Region::Role;

constexpr int HighLevelOfRiskyIslands = 30;

} // namespace

DEFINE_COMPONENT(BgmManager, _regionBgm, _combatBgm, _templateBgm, _tileSetBgm, _clanWarpholeBgm, _airBalloonBgm,
                 _preDelay, _checkPlayingPeriod, _bgmFadeOutDuration, _intenseLevel, _clanWarpholeBgmMaintainTime,
                 _cprSound);

bool BgmManager::IsWarpholeAtWar(const Logic::Estate::EstateInfo& estate) {
    return estate.OwnerType() == Shared::Estate::OwnerType::ClanWarphole &&
           !EstateLicenseExtension::IsProtected(estate.License);
}

void BgmManager::OnAwake() {
    if (!Used) return;
    // Read at this moment, so the region and the tile set need to be in place when this wakes.
    std::tie(_currentRegionBgm, _currentRegionSoundSwitch) =
        GetRegionBgm(GameManager::Region.get(), TerrainMeta::TileSet);
    // Fights are the online world's.
    if (GameManager::ClusterMode == ClusterMode::Online)
        CombatSystem::Instance()->ChangedCombatMode.Add(this, &BgmManager::RefreshCombatBgmMode);
    EstateSystem& estates = *EstateSystem::Instance();
    // Leaving every estate arrives as a null estate; it counts as an Invalid owner, which turns
    // the inside flags off again.
    const auto refresh = [this](const EstateSystem::EstatePtr& estate) {
        const auto owner = estate ? estate->OwnerType() : Shared::Estate::OwnerType::Invalid;
        RefreshEstates(owner, estate && IsWarpholeAtWar(*estate));
    };
    estates.EstateGridUpdated.Add(this, [refresh] { refresh(EstateSystem::Instance()->CurrentEstate()); });
    estates.CurrentEstateChanged.Add(this, refresh);
    _readyFinishedAt = Time::Now() + _preDelay;
}

void BgmManager::OnUpdate() {
    if (Time::Now() < _timeToCheckPlaying) return;
    UpdateBgm();
    _timeToCheckPlaying = Time::Now() + _checkPlayingPeriod;
}

void BgmManager::UpdateBgm() {
    if (_paused || _muted) return;
    const double now = Time::Now();
    if (_currentState == State::Ready) {
        if (now >= _readyFinishedAt) PlayBgm();
        return;
    }
    if (!SoundManager::IsPlaying(_bgmInstanceId)) return StopAndReadyBgm(false);
    // Leaving the warphole doesn't end its music at once: it holds until the time that was set on
    // entering.
    if (_currentState == State::ClanWarphole && !_enterClanWarphole && now >= _clanWarpholeBgmFinishedAt)
        StopAndReadyBgm(false);
}

void BgmManager::PlayBgm() {
    // Also clears the old instance id, so a piece without a start event doesn't leave a stale one
    // behind.
    StopAndReadyBgm(true);
    if (_combatMode && !_combatBgm.empty()) {
        bool warpholeAtWar = false;
        // One unprotected clan warphole among the estates is enough, even if the player stands
        // elsewhere.
        if (EstateSystem::HasInstance())
            for (const auto& estate : EstateSystem::Instance()->GetEstates())
                warpholeAtWar = warpholeAtWar || IsWarpholeAtWar(*estate);
        std::optional<int> targetLevel;
        if (CombatSystem::HasInstance())
            if (const auto& target = CombatSystem::Instance()->GetTarget().Value(); IsPresent(target))
                targetLevel = target->GetLevel();
        const auto kind = GetCombatBgmType(GameManager::Region.get(), warpholeAtWar, targetLevel, _intenseLevel);
        // A short list falls back to its last piece: with two pieces, kind 3 takes min(3, 1) = 1.
        // The check for an empty list above keeps the subtraction from wrapping round.
        const auto index = std::min(static_cast<std::size_t>(kind), _combatBgm.size() - 1);
        return Play(_combatBgm[index], State::Combat, {});
    }
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (player && player->Driver && player->Driver->IsHovering()) return Play(_airBalloonBgm, State::AirBalloon, {});
    // The second condition brings the warphole's music back for a player who has already left, as
    // after a short fight, while its time still runs.
    if (_enterClanWarphole || Time::Now() < _clanWarpholeBgmFinishedAt)
        return Play(_clanWarpholeBgm, State::ClanWarphole, {});
    Play(_currentRegionBgm, State::Region, _currentRegionSoundSwitch);
}

void BgmManager::Play(const BgmData& bgm, State state, const SoundSwitch& soundSwitch) {
    _currentState = state;
    _currentBgm = bgm;
    if (std::string_view(bgm.StartEvent).empty()) return;
    _bgmInstanceId = SoundManager::PlayEvent(bgm.StartEvent, {}, soundSwitch, true);
}

// Ends the piece and enters Ready. Forced, it fades out and the next may start at the next check.
// Otherwise the piece's own EndEvent closes it, if it has one, and a pause follows: a _preDelay of
// 2 and a PostDelay of 3 make 5 seconds. _currentBgm supplies both, so it is reset only
// afterwards.
void BgmManager::StopAndReadyBgm(bool forced) {
    if (forced) {
        SoundManager::StopEvent(_bgmInstanceId, _bgmFadeOutDuration);
        _readyFinishedAt = 0;
    } else {
        if (_currentBgm && !std::string_view(_currentBgm->EndEvent).empty())
            SoundManager::PlayEvent(_bgmInstanceId, _currentBgm->EndEvent);
        else
            SoundManager::StopEvent(_bgmInstanceId, _bgmFadeOutDuration);
        _readyFinishedAt = Time::Now() + _preDelay + (_currentBgm ? _currentBgm->PostDelay : 0);
    }
    _currentBgm.reset();
    _bgmInstanceId = SoundManager::InvalidInstanceId;
    _currentState = State::Ready;
}

// Stops on both changes: pausing silences the piece, and resuming clears any wait, so UpdateBgm
// chooses afresh at its next check.
void BgmManager::SetPause(bool paused) {
    if (_paused == paused) return;
    StopAndReadyBgm(true);
    _paused = paused;
}

void BgmManager::SetMute(bool muted) {
    if (_muted == muted) return;
    StopAndReadyBgm(true);
    _muted = muted;
}

void BgmManager::SetSwitch(const SoundSwitch& soundSwitch) {
    // A change that comes in a pause, or before the first piece, still shows in the music that follows.
    if (soundSwitch.Group == _currentRegionSoundSwitch.Group) _currentRegionSoundSwitch = soundSwitch;
    SoundManager::SetSwitch(_bgmInstanceId, soundSwitch);
}

void BgmManager::LandingAirBalloon() {
    if (_currentState == State::AirBalloon) StopAndReadyBgm(false);
}

void BgmManager::RefreshCombatBgmMode(bool inCombat) {
    const Region* region = GameManager::Region.get();
    // On a PvP island the change is dropped whole, so neither _combatMode nor the Battle state
    // moves.
    if (inCombat == _combatMode || (region && region->IsPvpIsland())) return;
    _combatMode = inCombat;
    if (inCombat) {
        PlayBgm();
    } else {
        StopAndReadyBgm(false);
    }
    SoundManager::SetState({SoundStates::Battle, inCombat ? SoundStates::On : SoundStates::Off});
}

void BgmManager::RefreshEstates(OwnerType owner, bool atWar) {
    const bool inPlayerEstate = owner == OwnerType::Player || owner == OwnerType::PersonalPlayer;
    // Stores the new value and compares the old, so the state is sent only on a change. Going from
    // a Player estate straight to a PersonalPlayer one sends nothing.
    if (std::exchange(_enterPlayerEstate, inPlayerEstate) != inPlayerEstate)
        SoundManager::SetState(
            {SoundStates::BgmPrivateLand, inPlayerEstate ? SoundStates::Inside : SoundStates::Outside});
    const bool inClanEstate = owner == OwnerType::ClanEstate;
    if (std::exchange(_enterClanEstate, inClanEstate) != inClanEstate)
        SoundManager::SetState({SoundStates::BgmVillage, inClanEstate ? SoundStates::Inside : SoundStates::Outside});
    ChangeClanWarpholeInWarState(owner, atWar);
}

void BgmManager::ChangeClanWarpholeInWarState(OwnerType owner, bool atWar) {
    const bool inside = owner == OwnerType::ClanWarphole && atWar;
    if (std::exchange(_enterClanWarphole, inside) == inside) return;
    // Entering interrupts only a wait or the region's music. Combat and balloon music play on, and
    // the flag set above lets PlayBgm pick the warphole later.
    if (inside && (_currentState == State::Ready || _currentState == State::Region)) {
        _clanWarpholeBgmFinishedAt = Time::Now() + _clanWarpholeBgmMaintainTime;
        PlayBgm();
    }
}

// The most specific match wins: the region's template, then the tile set, then the role. Only the
// first and last can bring a switch.
std::pair<BgmManager::BgmData, SoundSwitch> BgmManager::GetRegionBgm(const Region* region,
                                                                     std::string_view tileSet) const {
    if (region) {
        const auto byTemplate = std::ranges::find(_templateBgm, region->TemplateId, &TemplateBgm::Id);
        if (byTemplate != _templateBgm.end()) return {byTemplate->Bgm, byTemplate->Switch};
    }
    const auto byTileSet = std::ranges::find(_tileSetBgm, tileSet, &TileSetBgm::TileSet);
    if (!tileSet.empty() && byTileSet != _tileSetBgm.end()) return {byTileSet->Bgm, {}};
    if (_regionBgm.empty()) return std::pair(BgmData(), SoundSwitch());
    const Role role = region ? region->Role() : Role::Invalid;
    // A role past the end takes the last piece and a negative one the first: with 4 pieces, role 6
    // gives index 3.
    const auto index = std::clamp(static_cast<int>(role), 0, static_cast<int>(_regionBgm.size()) - 1);
    SoundSwitch soundSwitch;
    if (role == Role::Risky) {
        // Level 30 itself counts as high, and 29 is the last that plays as under 30.
        soundSwitch = {SoundSwitch::MapLevelForBgm, region->Level() >= HighLevelOfRiskyIslands
                                                        ? SoundSwitch::MapLevelMoreThan30
                                                        : SoundSwitch::MapLevelUnder30};
    }
    return {_regionBgm[static_cast<std::size_t>(index)], soundSwitch};
}

BgmManager::CombatBgmType BgmManager::GetCombatBgmType(const Region* region, bool warpholeAtWar,
                                                       std::optional<int> targetLevel, int intenseLevel) {
    const bool outpost = region && region->Role() == Role::Outpost;
    if (outpost && warpholeAtWar) return CombatBgmType::ClanWar;
    // Asked before the outpost's own music: with an intense level of 40, a target of level 40
    // gives Intense even there, unless the clan war above came first. Without a target this is
    // passed over.
    if (targetLevel && *targetLevel >= intenseLevel) return CombatBgmType::Intense;
    return outpost ? CombatBgmType::Savage : CombatBgmType::Normal;
}

} // namespace Tarvish
