/*
 * Tracks a motion's item beside the equipped one, moving it from Reserved to On and then to None
 * as clips are asked for.
 */
#include "actors/player/PlayerEquipment.h"

namespace Tarvish {

void PlayerEquipment::ReserveMotionEquipment(const std::string& path, const ItemColor& color) {
    const ItemColor spread = color.ToThreeColor();
    if (path == _motionPath && spread == _motionColor) return;
    _motionPath = path;
    _motionColor = spread;
    _state = State::Reserved;
}

void PlayerEquipment::SetMotionEquipImmediately(const std::string& path, const ItemColor& color) {
    _motionPath = path;
    _motionColor = color;
    _state = State::On;
}

void PlayerEquipment::ResetMotionEquipment() {
    // Without this, ReserveMotionEquipment would take the same item for one it already holds and
    // ignore it.
    _motionPath.clear();
    _state = State::None;
}

void PlayerEquipment::AnimMotionChanged() {
    if (_state == State::Reserved)
        _state = State::On;
    else if (_state == State::On)
        ResetMotionEquipment();
}

} // namespace Tarvish
