/*
 * Compares key bindings with one another, lists their keys and reads the modifiers held now. The
 * listing and the reading walk the same modifier table, so a modifier added there reaches both.
 */
#include "logic/input/KeySet.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// In the order in which captions name them.
constexpr std::pair<InputModifier, KeyCode> ModifierKeys[] = {
    {InputModifier::LeftControl, KeyCode::LeftControl}, {InputModifier::RightControl, KeyCode::RightControl},
    {InputModifier::LeftAlt, KeyCode::LeftAlt},         {InputModifier::RightAlt, KeyCode::RightAlt},
    {InputModifier::LeftShift, KeyCode::LeftShift},     {InputModifier::RightShift, KeyCode::RightShift},
    {InputModifier::LeftCommand, KeyCode::LeftCommand}, {InputModifier::RightCommand, KeyCode::RightCommand},
};

} // namespace

// Modifiers must be equal, while layers and triggers need only share a bit: Down (1) clashes with
// Stream (5), but not with UpStream (6).
bool KeySet::ConflictsWith(const KeySet& other) const {
    return Code == other.Code && Modifiers == other.Modifiers && Overlap(Layers, other.Layers) &&
           Overlap(Trigger, other.Trigger);
}

std::vector<KeyCode> KeySet::ToKeyCodes() const {
    std::vector<KeyCode> keys;
    for (const auto& [modifier, key] : ModifierKeys) {
        if (HasFlag(Modifiers, modifier)) keys.push_back(key);
    }
    // A binding whose key is itself one of its modifiers lists that key once.
    if (IsValid() && std::ranges::find(keys, Code) == keys.end()) keys.push_back(Code);
    return keys;
}

// Left and right keys stay separate bits.
InputModifier GetPressedModifier() {
    InputModifier held = InputModifier::None;
    for (const auto& [modifier, key] : ModifierKeys) {
        if (Input::IsHeld(key)) held |= modifier;
    }
    return held;
}

} // namespace Tarvish
