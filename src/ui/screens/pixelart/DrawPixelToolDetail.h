// The pixel-art editor's tool panel: the selected tool's pen size or dither pattern, with arrows that step through
// them.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tarvish::UI {

class ColorSelectorWidget;
class DrawPixelStylePreview;
class ToolDatum;

class DrawPixelToolDetail : public Component {
    COMPONENT(DrawPixelToolDetail, Component)

public:
    void SetStyle(ToolDatum& data, ColorSelectorWidget& colorSelector);
    void UpdateColor(const ToolDatum& tool, Color changedColor);

private:
    void OnAwake() override;
    void Step(int offset);

    Link<Node> _leftButton;
    Link<Node> _rightButton;
    Link<DrawPixelStylePreview> _preview;
    ToolDatum* _data = nullptr;
    Ref<ColorSelectorWidget> _colorSelector;
};

} // namespace Tarvish::UI
