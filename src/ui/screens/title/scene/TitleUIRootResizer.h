// Fits the title's interface to the screen, and tells its screens when to lay themselves out again.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Tarvish {

class UIRoot;

class TitleUIRootResizer : public Component {
    COMPONENT(TitleUIRootResizer, Component)

public:
    static inline Event<> ScreenResized;
    /// Subscribes, and calls the handler once at once.
    static void AddOnScreenResized(const Owner* owner, const std::function<void()>& handler);

    static bool IsPortrait();
    /// The device's safe area, turned the way that the screen is, in fractions of it.
    static Rect GetSafeRect();
    // In the interface's units.
    static int ScreenWidth();
    int ScreenHeight() const;

private:
    void OnAwake() override;
    void OnScreenChanged();
    Routine CoResize();

    Link<UIRoot> _root;
    RoutineHandle _resizing;
};

} // namespace Tarvish
