/*
 * Lists the four clips of every motion, nulls included, and finds the unflagged motion whose base
 * speed is closest to a given one.
 */
#include "actors/animation/elements/MoveSet.h"

#include <cmath>

namespace Tarvish {

void MoveSet::CollectClips(ClipList& clips) const {
    for (const auto& info : motions) {
        clips.insert(clips.end(), {info.motion.Asset, info.rot_motion_cw.Asset, info.rot_motion_ccw.Asset,
                                   info.turn_reverse_motion.Asset});
    }
}

const MoveMotionInfo* MoveSet::GetMoveMotion(float moveSpeed) const {
    const auto gap = [moveSpeed](const MoveMotionInfo& info) { return std::abs(moveSpeed - info.base_move_speed); };
    const MoveMotionInfo* nearest = nullptr;
    for (const auto& info : motions) {
        // The strict comparison keeps the earlier motion on a tie: at speed 200, bases of 100 and
        // 300 give the first.
        if (info.conditions.flag.empty() && (!nearest || gap(info) < gap(*nearest))) nearest = &info;
    }
    return nearest;
}

} // namespace Tarvish
