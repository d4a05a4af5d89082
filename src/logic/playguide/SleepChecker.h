// Puts the character to sleep after a minute without input, and tells the server it is away; the next press wakes it.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Tarvish {

/// Whatever the player is busy with holds the count, and every change of that wakes the character and starts again.
class SleepChecker : public Component {
    COMPONENT(SleepChecker, Component)

public:
    NESTED_FLAGS_ENUM(WhyCannotSleep, None = 0, Loading = 1, Move = 4, Acceleraction = 8, UIOpen = 16, DoSomething = 32,
                      Battle = 64, GuideOfK = 128);

    void StopTimer(WhyCannotSleep reason);
    void ResumeTimer(WhyCannotSleep reason);
    bool IsSleep() const { return _isSleep; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPressed(Node* target, bool pressed);
    void OnUIClosed();
    void Sleep();
    void Wake();
    /// Tells the server that the player is away, or back.
    void SendAway(bool away);

    float _sleepCheckTime = 60;
    float _sleepTimer = 0;
    WhyCannotSleep _whyCannotSleep = WhyCannotSleep::None;
    bool _isSleep = false;
};

} // namespace Tarvish
