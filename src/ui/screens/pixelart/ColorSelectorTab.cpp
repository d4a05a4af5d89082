/*
 * Tints a tab's background by two states, pressed and selected, and measures the width its text
 * needs. The normal colour comes from the background itself, so Select and OnPress both run Init
 * before they tint.
 */
#include "ui/screens/pixelart/ColorSelectorTab.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ColorSelectorTab, _label, _bg, _selectColor);

void ColorSelectorTab::Init() {
    if (std::exchange(_isInit, true)) return;
    // Taken once, before the first tint; read any later, it could be the selection colour.
    _defaultColor = _bg->GetColor();
}

UIWidget* ColorSelectorTab::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget.Get();
}

int ColorSelectorTab::Set(const std::string& text) {
    _label->SetText(text);
    constexpr int Margin = 30;
    return static_cast<int>(std::ceil(_label->PrintedSize().x)) + Margin;
}

void ColorSelectorTab::Select(bool select) {
    Init();
    _selected = select;
    _bg->SetColor(select ? _selectColor : _defaultColor);
}

void ColorSelectorTab::OnPress(bool pressed) {
    Init();
    // Releasing a selected tab keeps its highlight.
    _bg->SetColor(pressed || _selected ? _selectColor : _defaultColor);
}

void ColorSelectorTab::UpdateAnchor() {
    if (UIWidget* widget = Widget()) widget->UpdateAnchors();
}

} // namespace Tarvish::UI
