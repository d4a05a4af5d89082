// Chooses the music that plays on the island, one piece at a time with a pause between: a fight's, the balloon's, a
// warphole's at war, or else the island's own.
#pragma once

#include "audio/SoundManager.h"
#include "audio/SoundTypes.h"
#include "core/scene/Singleton.h"
#include "core/shared/Estate.h"

namespace Tarvish {
namespace Logic::Estate {
class EstateInfo;
}

class Region;

class BgmManager : public Singleton<BgmManager> {
    COMPONENT(BgmManager, Singleton)
public:
    enum class State { Ready, Region, Combat, ClanWarphole, AirBalloon };
    enum class CombatBgmType { Normal, Savage, Intense, ClanWar };

    struct BgmData {
        SoundEventType StartEvent;
        /// Posted on the music when it is stopped gently; without one it fades.
        SoundEventType EndEvent;
        /// Seconds added to the pause after it.
        float PostDelay = 0;
        FIELDS(StartEvent, EndEvent, PostDelay)
    };
    struct TemplateBgm {
        std::string Id;
        BgmData Bgm;
        /// The state that the music starts in, such as the PvP island's calm before its storm.
        SoundSwitch Switch;
        FIELDS(Id, Bgm, Switch)
    };
    struct TileSetBgm {
        std::string TileSet;
        BgmData Bgm;
        FIELDS(TileSet, Bgm)
    };

    /// Either stops the music at once, and nothing plays while it is set.
    void SetPause(bool paused);
    void SetMute(bool muted);
    /// Changes the music that plays; the island's own keeps the change in the pieces after it.
    void SetSwitch(const SoundSwitch& soundSwitch);
    /// Ends the balloon's music gently, if it plays.
    void LandingAirBalloon();
    std::string_view CprSound() const { return _cprSound; }

    void RefreshCombatBgmMode(bool inCombat);
    /// With the owner type of the estate the player stands in, Invalid outside any; `atWar` for a warphole.
    void RefreshEstates(Shared::Estate::OwnerType owner, bool atWar);
    /// A tribe's warphole whose protection has ended.
    static bool IsWarpholeAtWar(const Logic::Estate::EstateInfo& estate);
    void ChangeClanWarpholeInWarState(Shared::Estate::OwnerType owner, bool atWar);

    State CurrentState() const { return _currentState; }
    /// The sound of the piece that plays; InvalidInstanceId in a pause.
    SoundManager::InstanceId PlayingInstance() const { return _bgmInstanceId; }

    /// The island's music and its switch: by the island's template, else its tile set, else its role.
    std::pair<BgmData, SoundSwitch> GetRegionBgm(const Region* region, std::string_view tileSet) const;
    /// `targetLevel` is that of the fight's target, if there is one.
    static CombatBgmType GetCombatBgmType(const Region* region, bool warpholeAtWar, std::optional<int> targetLevel,
                                          int intenseLevel);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void UpdateBgm();
    void PlayBgm();
    void Play(const BgmData& bgm, State state, const SoundSwitch& soundSwitch);
    void StopAndReadyBgm(bool forced);

    std::vector<BgmData> _regionBgm;
    std::vector<BgmData> _combatBgm;
    std::vector<TemplateBgm> _templateBgm;
    std::vector<TileSetBgm> _tileSetBgm;
    BgmData _clanWarpholeBgm;
    BgmData _airBalloonBgm;
    float _preDelay = 15;
    float _checkPlayingPeriod = 0.1f;
    float _bgmFadeOutDuration = 2;
    int _intenseLevel = 60;
    float _clanWarpholeBgmMaintainTime = 60;
    SoundEventType _cprSound;

    State _currentState = State::Ready;
    std::optional<BgmData> _currentBgm;
    SoundManager::InstanceId _bgmInstanceId = SoundManager::InvalidInstanceId;
    double _timeToCheckPlaying = 0;
    double _readyFinishedAt = 0;
    double _clanWarpholeBgmFinishedAt = 0;
    bool _paused = false;
    bool _muted = false;
    bool _combatMode = false;
    BgmData _currentRegionBgm;
    SoundSwitch _currentRegionSoundSwitch;
    bool _enterPlayerEstate = false;
    bool _enterClanEstate = false;
    bool _enterClanWarphole = false;
};

} // namespace Tarvish
