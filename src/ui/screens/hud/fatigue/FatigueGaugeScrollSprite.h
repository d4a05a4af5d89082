// A strip of arrows inside the fatigue bar that scrolls with the fatigue's rate, and turns over when it falls.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UIPanel;
class UISprite;

class FatigueGaugeScrollSprite : public Component {
    COMPONENT(FatigueGaugeScrollSprite, Component)

public:
    NESTED_ENUM(ScrollDirection, Vertical, Horizontal);

    /// Units a second; its size is also the strip's alpha.
    float Speed = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Link<UISprite> _scrollSprite;
    ScrollDirection _scrollDirection = ScrollDirection::Horizontal;
    Ref<UIPanel> _parent;
    float _scrollLength = 0;
    Vector3 _defaultAngle;
    float _offset = 0;
};

} // namespace Tarvish
