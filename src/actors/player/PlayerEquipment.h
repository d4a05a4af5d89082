// What a player's hand should show: the equipped item, or for the length of one clip something that a motion needs.
#pragma once

#include "core/values/ItemColor.h"

namespace Tarvish {

class PlayerEquipment {
public:
    const std::string& GetCurrentPath() const { return IsMotionEquipped() ? _motionPath : _currentPath; }
    const ItemColor& GetCurrentColor() const { return IsMotionEquipped() ? _motionColor : _currentColor; }
    bool IsMotionEquipped() const { return _state == State::On; }

    void ChangePath(std::string path) { _currentPath = std::move(path); }
    void ChangeColor(const ItemColor& color) { _currentColor = color.ToThreeColor(); }

    /// Shows with the next clip, and goes with the one after.
    void ReserveMotionEquipment(const std::string& path, const ItemColor& color);
    void SetMotionEquipImmediately(const std::string& path, const ItemColor& color);
    void ResetMotionEquipment();
    /// A new clip has been asked for.
    void AnimMotionChanged();

private:
    enum class State { None, Reserved, On };

    State _state = State::None;
    std::string _motionPath;
    ItemColor _motionColor;
    std::string _currentPath;
    ItemColor _currentColor;
};

} // namespace Tarvish
