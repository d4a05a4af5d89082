#include "ui/framework/layout/RectLayoutComponent.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(RectLayoutComponent, _onEnable, _isRoot, _landscape, _portrait);

RectLayout& RectLayoutComponent::GetCurrentLayout() {
    return _portrait.HasItems() && UIManager::IsPortraitWidget(*GetNode()) ? _portrait : _landscape;
}

Vector2 RectLayoutComponent::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    return GetCurrentLayout().UpdateLayout(width, height);
}

void RectLayoutComponent::OnEnable() {
    // A parent that its anchors resize after the screen laid it out, as a full screen does upright when the menu's
    // strip comes under it, would otherwise keep items of the old room, standing over its neighbours.
    UpdateOnSizeChange();
    if (_onEnable) UpdateLayout();
}

void RectLayoutComponent::OnChangeScreenSize() {
    if (_isRoot) UpdateLayout();
}

void RectLayoutComponent::UpdateOnSizeChange() {
    if (std::exchange(_isAddedChangedEvent, true)) return;
    if (UIWidget* parent = ParentWidget()) parent->AddOnChange(this, [this, parent] { FollowParentSize(*parent); });
}

void RectLayoutComponent::FollowParentSize(UIWidget& parent) {
    // Told against the room of the last layout, so that a layout that sizes its parent itself is not made again.
    if (GetCurrentLayout().IsLaidOutInCurrentRoom()) return;
    UpdateLayout();
    UIUtility::UpdateAnchors(parent.GetNode());
}

} // namespace Tarvish
