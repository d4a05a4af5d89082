// One tab of the pixel-art palette, which shows itself selected while it is pressed.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>

namespace Tarvish {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class ColorSelectorTab : public Component, public virtual PointerHandler {
    COMPONENT(ColorSelectorTab, Component)

public:
    /// The width that the tab needs for it.
    int Set(const std::string& text);
    void Select(bool select);
    void UpdateAnchor();
    UIWidget* Widget();

    void OnPress(bool pressed) override;

private:
    void Init();

    Link<UILabel> _label;
    Link<UISprite> _bg;
    Color _selectColor{1, 0.75f, 0.3f, 1};
    Color _defaultColor;
    Ref<UIWidget> _widget;
    bool _isInit = false;
    bool _selected = false;
};

} // namespace Tarvish::UI
