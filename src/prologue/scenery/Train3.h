// A prop of the train that moves only while someone is near, such as the hand straps that swing as a passenger walks
// beneath them: while a player is inside its volume, its first child plays its default clip; once none is, it stops.
// A model that is still loading when someone walks in starts as soon as its clips are there.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class AnimationPlayer;

class Train3 : public Component {
    COMPONENT(Train3, Component)
public:
    /// The clip that the child plays of itself, else the first it has.
    static std::string DefaultClip(const AnimationPlayer& animation);

private:
    void OnAwake() override;
    void OnUpdate() override;
    AnimationPlayer* Animation() const;

    int _inside = 0;
};

} // namespace Tarvish
