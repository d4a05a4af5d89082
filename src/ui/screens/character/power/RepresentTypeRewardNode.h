// One rung of a representative power's reward ladder: the value it needs, what it gives, and how far the player is.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {
class UILabel;
class UISprite;
} // namespace Tarvish

namespace Tarvish::UI::Popup {

class RepresentTypeRewardNode : public Component {
    COMPONENT(RepresentTypeRewardNode, Component)

public:
    void Set(const std::string& point, const std::string& description);
    /// Below 0.5 the player is short of the rung; 1 is past it on the way to the next.
    void SetGaugeRatio(float ratio);

private:
    Link<UILabel> _pointLabel;
    Link<UILabel> _descriptionLabel;
    Link<UISprite> _bg1Sprite;
    Link<UISprite> _bg2Sprite;
    Link<UISprite> _activeSprite;
};

} // namespace Tarvish::UI::Popup
