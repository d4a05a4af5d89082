// One creature's plate: an icon over its head that tells what it is doing, or, for the player's own pet, that it is
// too hungry to fight or to be ridden.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class AnimalBehavior;
class PetAI;
class UISprite;
struct SpriteData;

class AnimalFloatingControl : public Component {
    COMPONENT(AnimalFloatingControl, Component)

public:
    void Initialize(AnimalBehavior* animal);
    /// Hidden for an empty sprite, and always over the island's people, who say what they do in words.
    void SetStatusIcon(const SpriteData& icon);

    Ref<AnimalBehavior> Animal;
    /// None for a wild animal.
    Ref<PetAI> Pet;

private:
    Link<UISprite> _statusIcon;
    bool _hideStatusIcon = false;
};

} // namespace Tarvish
