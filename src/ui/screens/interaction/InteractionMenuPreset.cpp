/*
 * Fits decorations to a ring slot: the activator hands one slot number to each preset it holds,
 * and each preset looks up its own tables at that index.
 */
#include "ui/screens/interaction/InteractionMenuPreset.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuPreset, _positionPresets, _rotationPresets, _spriteFlipPresets, _flipSprites);
DEFINE_COMPONENT(InteractionMenuPresetActivator, _menuPresets);

void InteractionMenuPreset::SetPreset(int slot) {
    // A negative slot, such as the -1 of an entry without one, leaves the decoration as it was.
    if (slot < 0) return;
    const auto index = static_cast<std::size_t>(slot);
    if (index < _positionPresets.size()) GetNode()->SetLocalPosition(_positionPresets[index]);
    if (index < _rotationPresets.size()) GetNode()->SetLocalRotation(FromEuler({0, 0, _rotationPresets[index]}));
    if (index < _spriteFlipPresets.size()) {
        for (const auto& sprite : _flipSprites) {
            if (sprite) sprite->SetFlip(_spriteFlipPresets[index]);
        }
    }
}

void InteractionMenuPresetActivator::Activate(int slot) {
    for (const auto& preset : _menuPresets) {
        if (preset) preset->SetPreset(slot);
    }
}

} // namespace Tarvish
