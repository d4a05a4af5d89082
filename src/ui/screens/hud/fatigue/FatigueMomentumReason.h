// One line under a fatigue row: a cause of its rate, with its icon.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class FatigueMomentumReason : public Component {
    COMPONENT(FatigueMomentumReason, Component)

public:
    void Set(const std::string& text, const std::string& sprite);
    UIWidget& Widget() const;

private:
    Link<UILabel> _textLabel;
    Link<UISprite> _iconSprite;
    mutable Ref<UIWidget> _widget;
};

} // namespace Tarvish
