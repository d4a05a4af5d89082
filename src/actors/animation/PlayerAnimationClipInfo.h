// One row of the players' clip table: how a clip loops, fades and ranks, and where it carries the character.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <span>
#include <string>
#include <vector>

namespace Tarvish {

FLAGS_ENUM(PlayerAnimationClipTag, Default = 0, Irrevocable = 1, Run = 2, Dead = 8, RootMotion = 16, Once = 32,
           WaterFlowResist = 64, Riding = 128, BushResist = 512, SpineStabilize = 1024);

/// The root's displacement on the ground, sampled every `DeltaTime` seconds.
struct PlayerRootMotionPath {
    float DeltaTime = 0;
    std::vector<float> X;
    std::vector<float> Z;

    FIELDS(DeltaTime, X, Z)

    /// The displacement between two times of the clip.
    Vector3 GetDelta(float beginTime, float endTime) const;
    /// Interpolates between two samples; 0 where there is neither.
    static float GetValue(float index, std::span<const float> samples);
};

struct PlayerAnimationClipInfo {
    /// Without the gender prefix.
    std::string Clip;
    bool IsLoop = false;
    float Length = 0;
    PlayerAnimationClipTag Tag = PlayerAnimationClipTag::Default;
    /// Negative when not set.
    float FadeOutTime = -1;
    /// Negative when not set; 0 is a cut.
    float FadeInTime = -1;
    /// What the held equipment plays meanwhile.
    std::string EquipAnimation;
    /// The man's, then the woman's.
    std::vector<PlayerRootMotionPath> Path;

    FIELDS(Clip, IsLoop, Length, Tag, FadeOutTime, FadeInTime, EquipAnimation, Path)

    /// Whether it has any of the given tags.
    bool HasAnimTag(PlayerAnimationClipTag tag) const { return (Tag & tag) != PlayerAnimationClipTag::Default; }
    const PlayerRootMotionPath* GetPath(bool isMale) const;
    /// How far the clip carries a character between two playing times, which in a loop go on growing.
    Vector3 GetRootMotion(bool isMale, float beginTime, float endTime) const;
};

} // namespace Tarvish
