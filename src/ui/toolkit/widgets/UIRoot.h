// The top of an interface. It decides how many interface units the screen holds, and sets its cameras to show them.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

/// Flexible makes a unit a pixel, between a least and a greatest height; Constrained fits the manual size.
ENUM(ScalingStyle, Flexible, Constrained);

/// The root is never scaled: under it, a unit of the world is a unit of the interface.
class UIRoot : public Component {
    COMPONENT(UIRoot, Component)

public:
    /// Raised when the number of screen pixels to a unit has changed.
    static inline Event<> PixelDensityChanged;
    static inline Event<> OrientationChanged;

    ScalingStyle Scaling = ScalingStyle::Constrained;
    int ManualWidth = 1280;
    int ManualHeight = 720;
    /// With both, all of the manual size is on screen; with neither, it covers the screen.
    bool FitWidth = true;
    bool FitHeight = true;
    int MinimumHeight = 320;
    int MaximumHeight = 1536;

    static const std::vector<UIRoot*>& List();
    /// Screen pixels to a unit, by the first enabled root; 1 without one.
    static float PixelDensity();
    /// Whether that root is laid out taller than wide.
    static bool IsPortrait();

    /// The screen's height in units.
    int ActiveHeight() const;
    /// Units to a screen pixel.
    float PixelSizeAdjustment() const;
    /// Applies the settings now; it also happens every frame.
    void UpdateScale();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { UpdateScale(); }
};

} // namespace Tarvish
