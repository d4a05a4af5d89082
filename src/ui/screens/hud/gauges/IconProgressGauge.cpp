/*
 * Shows a row of icons joined by plus signs, all filling together. Each AddIcon stores its icon in
 * _icons and rebuilds the row from that list; OnRunEnd empties it all, so icons must be added anew
 * for each run.
 */
#include "ui/screens/hud/gauges/IconProgressGauge.h"

#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(IconProgressGaugeNode, _iconTexture, _upperSprite);
DEFINE_COMPONENT(IconProgressGauge, _progressNodes, _plusIcons, _hideTime);

void IconProgressGaugeNode::SetIcon(const ItemIcon& icon) {
    if (_iconTexture) _iconTexture->SetIcon(icon);
}

void IconProgressGaugeNode::DrawGauge(float ratio) {
    if (_upperSprite) _upperSprite->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void IconProgressGauge::AddIcon(const std::string& sprite, Color color) {
    AddIcon(ItemIcon{.Main = sprite, .Colors = ItemColor(color)});
}

void IconProgressGauge::AddIcon(const ItemIcon& icon) {
    _icons.push_back(icon);
    RebuildRow();
}

void IconProgressGauge::RebuildRow() {
    _widgets.clear();
    _progressNodes.BeginLoad();
    _plusIcons.BeginLoad();
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        Node* node = _progressNodes.GetNext();
        if (auto* part = node->Get<IconProgressGaugeNode>()) part->SetIcon(_icons[i]);
        _widgets.push_back(node->Get<UIWidget>());
        // A plus follows each icon but the last, so three icons give five widgets, kept in
        // _widgets from left to right for the layout below.
        if (i + 1 < _icons.size()) _widgets.push_back(_plusIcons.GetNext()->Get<UIWidget>());
    }
    _progressNodes.EndLoad();
    _plusIcons.EndLoad();
    float sum = 0;
    for (const UIWidget* widget : _widgets) sum += widget ? widget->Width() : 0;
    // Starting at minus half the total width centres the row: widths of 40, 20 and 40 make 100, so
    // it starts at x = -50.
    UIUtility::WidgetsReposition(_widgets, Vector2(1, 0), Vector2(-sum / 2, RowHeight));
}

void IconProgressGauge::DrawGauge(float ratio) {
    for (Node* node : _progressNodes)
        if (auto* part = node->Get<IconProgressGaugeNode>()) part->DrawGauge(ratio);
}

bool IconProgressGauge::EndedGauge(float time) {
    const float fade = _hideTime > 0 ? std::clamp(1 - time / _hideTime, 0.0f, 1.0f) : 0;
    // Taking the smaller value means the fade can only lower the alpha, never brighten a gauge
    // that is already dimmer.
    Widget()->SetAlpha(std::min(Widget()->GetAlpha(), fade));
    return time > _hideTime;
}

void IconProgressGauge::OnRunEnd() {
    _icons.clear();
    _widgets.clear();
    _progressNodes.Clear();
    _plusIcons.Clear();
}

} // namespace Tarvish
