// Tells the screens how much room to leave for an on-screen keyboard.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class KeyboardHeightChecker : public Component {
    COMPONENT(KeyboardHeightChecker, Component)
public:
    /// In interface units, with a margin that is there even without a keyboard.
    static inline int Height = 0;
    static inline Event<int> KeyboardHeightUpdated;

private:
    void OnUpdate() override;
};

} // namespace Tarvish
