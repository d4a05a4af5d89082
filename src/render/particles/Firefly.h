// Lets fireflies dance around a piece of scenery at night, if the player's settings allow.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class Firefly : public Component {
    COMPONENT(Firefly, Component)
public:
    /// Fractions of the island's day.
    static constexpr float StartTime = 20.f / 24;
    static constexpr float EndTime = 5.f / 24;
    /// Each swarm keeps its own time within this much, so that they do not all switch at once.
    static constexpr float RandomInterval = 1.f / 24;

    static bool IsActiveTime(float dayFraction) { return dayFraction < EndTime || dayFraction > StartTime; }
    static void ChangeFireflyOption(bool allowed);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FollowClock();
    void UpdateParticle();

    int _particleId = 0;
    bool _isActiveTime = false;
    RoutineHandle _clock;
};

} // namespace Tarvish
