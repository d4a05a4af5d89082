// The ways in which a creature moves, of which the speed picks one.
#pragma once

#include "actors/animation/elements/AnimationSequenceClip.h"
#include "engine/reflect/Fields.h"

namespace Tarvish {

struct MoveMotionInfo {
    struct Condition {
        /// Empty for a motion that always applies.
        std::string flag = "leg_injury";
        std::string enemy_distance_with_bound = "<1000";

        FIELDS(flag, enemy_distance_with_bound)
    };

    MotionClip motion;
    MotionClip rot_motion_cw;
    MotionClip rot_motion_ccw;
    MotionClip turn_reverse_motion;
    Condition conditions;
    /// The ground speed at which the move clip plays at rate 1.
    float base_move_speed = 100;
    float rot_speed = 60;
    float playback_rate = 1;
    float rot_playback_rate = 1;

    FIELDS(motion, rot_motion_cw, rot_motion_ccw, turn_reverse_motion, conditions, base_move_speed, rot_speed,
           playback_rate, rot_playback_rate)
};

struct MoveSet {
    std::string name = "default_move_set";
    std::vector<MoveMotionInfo> motions{1};

    FIELDS(name, motions)

    void CollectClips(ClipList& clips) const;
    /// Of the motions without a condition flag, the first with the nearest speed; null when there is none.
    const MoveMotionInfo* GetMoveMotion(float moveSpeed) const;
};

} // namespace Tarvish
