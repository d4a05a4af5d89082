// The parts of a player's character that only its own sources need to see: its path, its clothes and held things, and
// the clips that it plays.
#pragma once

#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/model/BoneMergeable.h"
#include "actors/model/costume/CharacterCostume.h"
#include "actors/model/costume/HeldEquipment.h"
#include "actors/movement/PathMovable.h"
#include "actors/movement/PlayerBufferTime.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerEquipment.h"
#include "core/time/CoroutineBinder.h"

#include <deque>

namespace Tarvish {

struct PlayerBehavior::Parts {
    struct Performance {
        std::uint32_t PlaybackId = 0;
        double PlayedAt = 0;
        /// On the engine's clock.
        double EndsAt = 0;
    };
    struct DrawnPoint {
        Vector3 Position;
        std::uint64_t Time = 0;
    };

    explicit Parts(PlayerBehavior& player) : Path{player} {}

    BoneMergeable BoneMerge{nullptr, nullptr, nullptr};
    PathMovable Path;
    PlayerBufferTime BufferTime;
    std::deque<DrawnPoint> DrawLineBuffer;

    CharacterCostume Costume;
    PlayerEquipment Equipment;
    HeldEquipment Held;

    // Copies, since a preview may outlive the scene's clip manager.
    std::optional<PlayerAnimationClipInfo> Clip;
    std::optional<PlayerAnimationClipInfo> NextClip;
    CoroutineBinder ClipSeries;

    CoroutineBinder ReservedMount;
    std::optional<Performance> CurrentPerformance;
};

} // namespace Tarvish
