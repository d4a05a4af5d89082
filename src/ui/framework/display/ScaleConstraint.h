// Shrinks its node, whenever it is enabled, on a display narrower than the shape it was laid out for.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/display/UIAnchorPolicy.h"

namespace Tarvish {

class ScaleConstraint : public Component {
    COMPONENT(ScaleConstraint, Component)

    void OnEnable() override;

    /// Width over height; one of 1 or more constrains nothing.
    float _ratio = UIAnchorPolicy::DefaultAspectRatio;
};

} // namespace Tarvish
