/*
 * Shows one tool on a button and reports taps through a stored callback, while the selected look
 * is set from outside by SetToggle or SetSelection.
 */
#include "ui/screens/pixelart/DrawPixelListWidget.h"

#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(DrawPixelListWidget, _icon, _button);

void DrawPixelListWidget::OnAwake() {
    _button->Clicked.Add(this, &DrawPixelListWidget::Clicked);
}

void DrawPixelListWidget::Set(ToolDatum* toggleData, Callback<> clicked) {
    _data = toggleData;
    if (_data) _icon->SetSpriteName(_data->IconKey());
    _clicked = std::move(clicked);
}

void DrawPixelListWidget::Clicked() {
    if (_clicked) _clicked();
}

// Compares tool types, not pointers. A widget without a tool, or with a check-box tool, keeps its
// look and gives false.
bool DrawPixelListWidget::SetToggle(const ToolDatum& selectedTool) {
    if (!_data || !_data->IsRadioButton()) return false;
    const bool selected = _data->Tool() == selectedTool.Tool();
    _button->SetSelected(selected);
    return selected;
}

void DrawPixelListWidget::SetSelection(bool isActive) {
    _button->SetSelected(isActive);
}

} // namespace Tarvish::UI
