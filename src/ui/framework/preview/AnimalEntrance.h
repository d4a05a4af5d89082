// Plays an animal on show through its entering motion once and then loops its state. It follows the entering clip's
// own time, which runs only while the model is shown, so a model that waits switched off in a popup that has not yet
// opened still enters whole once it shows.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Tarvish {

class AnimalBehavior;

class AnimalEntrance : public Component {
    COMPONENT(AnimalEntrance, Component)

public:
    /// How long before the entering motion ends the looping state takes over.
    static constexpr float BlendSeconds = 0.3f;

    /// The animal's first clip of `enter`, then its first clip of `state`, looping; `state` at once without an `enter`
    /// clip.
    static void Play(AnimalBehavior& animal, std::string_view enter, std::string_view state);

private:
    void OnUpdate() override;

    std::string _enterClip;
    std::string _stateClip;
};

} // namespace Tarvish
