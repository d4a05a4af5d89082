/*
 * Shows the style of the current tool and lets two arrows change it. SetStyle remembers the tool
 * and the colour source, and Step changes the style of that same tool object and calls SetStyle
 * again, so preview and arrows follow.
 */
#include "ui/screens/pixelart/DrawPixelToolDetail.h"

#include "engine/scene/Node.h"
#include "ui/screens/pixelart/ColorSelectorWidget.h"
#include "ui/screens/pixelart/DrawPixelStylePreview.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/events/PointerEvents.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(DrawPixelToolDetail, _leftButton, _rightButton, _preview);

void DrawPixelToolDetail::OnAwake() {
    PointerEvents::Get(_leftButton.Get())->Clicked.Add(this, [this](Node*) { Step(-1); });
    PointerEvents::Get(_rightButton.Get())->Clicked.Add(this, [this](Node*) { Step(1); });
}

void DrawPixelToolDetail::SetStyle(ToolDatum& data, ColorSelectorWidget& colorSelector) {
    _data = &data;
    _colorSelector = &colorSelector;
    _preview->ShowPreview(data, ToColor(colorSelector.CurrentColor()));
    // An arrow is shown when the tool has a style in that direction, so it disappears at the end
    // of the list.
    _leftButton->SetActive(data.HasStyle(-1));
    _rightButton->SetActive(data.HasStyle(1));
}

void DrawPixelToolDetail::Step(int offset) {
    // Before the first SetStyle there is no tool to change.
    if (!_data || !_colorSelector) return;
    // The canvas reads the pattern at each touch, so the next stroke has it.
    if (_data->TrySwapStyle(offset)) SetStyle(*_data, *_colorSelector);
}

void DrawPixelToolDetail::UpdateColor(const ToolDatum& tool, Color changedColor) {
    _preview->SetColor(tool, changedColor);
}

} // namespace Tarvish::UI
