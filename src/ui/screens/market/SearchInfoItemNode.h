// One removable chip of a market search: a label with a cancel mark, as wide as its text.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>

namespace Tarvish {

class UISprite;
class UISpriteLabel;

class SearchInfoItemNode : public Component, public virtual PointerHandler {
    COMPONENT(SearchInfoItemNode, Component)

public:
    void Set(const std::string& text, Callback<void(Node*)> clicked);
    void OnClick() override;

private:
    Link<UISpriteLabel> _label;
    Ref<UISprite> _cancelIcon;
    /// Between the chip's edges and its text.
    int _padding = 12;
    Callback<void(Node*)> _clicked;
};

} // namespace Tarvish
