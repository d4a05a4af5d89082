// The look of a PC ring entry's decoration in each of the six slots: where it sits, how it is turned and which way
// its sprites are mirrored, so that it faces outwards from the ring wherever the entry stands.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/SpriteStyle.h"

#include <vector>

namespace Tarvish {

class UISprite;

class InteractionMenuPreset : public Component {
    COMPONENT(InteractionMenuPreset, Component)

public:
    /// Each part applies only when the template gives that slot a value.
    void SetPreset(int slot);

private:
    std::vector<Vector3> _positionPresets;
    /// Degrees about z.
    std::vector<float> _rotationPresets;
    std::vector<Sprites::Flip> _spriteFlipPresets;
    std::vector<Ref<UISprite>> _flipSprites;
};

/// Switches all of an entry's decorations to one slot.
class InteractionMenuPresetActivator : public Component {
    COMPONENT(InteractionMenuPresetActivator, Component)

public:
    void Activate(int slot);

private:
    std::vector<Ref<InteractionMenuPreset>> _menuPresets;
};

} // namespace Tarvish
