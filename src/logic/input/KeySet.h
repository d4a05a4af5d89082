// The keys of a binding, and the circumstances in which it applies.
#pragma once

#include "engine/input/KeyCode.h"

#include <vector>

namespace Tarvish {

/// What the screens make of the keyboard at the moment. The current layer is one bit; a binding has a mask. Curtain is
/// a card over the whole game that a key lifts: the key is the card's, and nothing under it hears it.
FLAGS_ENUM(InputLayer, None = 0, GamePlay = 1, FullscreenUI = 2, InteractionUI = 4, InventoryUI = 8, BuildGridUI = 16,
           InputText = 32, TitleUI = 64, GuideUI = 128, ModalPopupUI = 256, WebBrowsing = 512, Prologue = 1024,
           MiniGame = 2048, Curtain = 4096, All = -1, Default = GamePlay | FullscreenUI | InteractionUI | InventoryUI,
           AllButText = ~InputText, Menu = ~(InputText | GuideUI | ModalPopupUI | WebBrowsing | Curtain),
           Controllable = Menu & ~MiniGame);

FLAGS_ENUM(InputModifier, None = 0, LeftAlt = 1, LeftCommand = 2, LeftControl = 4, LeftShift = 8, RightAlt = 16,
           RightCommand = 32, RightControl = 64, RightShift = 128);

/// Down and Up fire in the frame of the change, Press in every frame in which the key is held.
FLAGS_ENUM(InputTrigger, None = 0, Down = 1, Up = 2, Press = 4, DownUp = Down | Up, Stream = Down | Press,
           UpStream = Up | Press, All = -1);

template <Reflect::FlagsEnum Flags>
constexpr bool Overlap(Flags a, Flags b) {
    return (a & b) != Flags::None;
}

struct KeySet {
    /// None stands for no binding.
    KeyCode Code = KeyCode::None;
    InputLayer Layers = InputLayer::Default;
    InputTrigger Trigger = InputTrigger::Down;
    /// Exactly these must be held.
    InputModifier Modifiers = InputModifier::None;

    bool IsValid() const { return Code != KeyCode::None; }
    bool ConflictsWith(const KeySet& other) const;
    /// The modifier keys, then the key itself.
    std::vector<KeyCode> ToKeyCodes() const;
    bool operator==(const KeySet&) const = default;
};

InputModifier GetPressedModifier();

} // namespace Tarvish
