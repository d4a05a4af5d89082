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
    if (std::exchange(_prevSize, parent.LocalSize()) == parent.LocalSize()) return;
    UpdateLayout();
    UIUtility::UpdateAnchors(parent.GetNode());
}

} // namespace Tarvish
