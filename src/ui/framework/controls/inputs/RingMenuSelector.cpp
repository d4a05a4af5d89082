#include "ui/framework/controls/inputs/RingMenuSelector.h"

#include "core/maths/Maths.h"
#include "engine/input/Input.h"
#include "ui/screens/interaction/InteractionMenuWidget_PC.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(RingMenuSelector, _colliderThickness, _radius);

void RingMenuSelector::SetRadius(float radius) {
    _radius = radius;
    const int side = static_cast<int>(2 * radius + _colliderThickness);
    Widget()->SetDimensions(side, side);
}

void RingMenuSelector::SetActiveMenus(std::vector<Ref<InteractionMenuWidget_PC>> menus) {
    GetNode()->SetActive(true);
    _menus = std::move(menus);
    _currentMenu = nullptr;
    ResetOthers();
    // The ring is laid out again whenever its entries change, perhaps under a resting pointer: hover at once what now
    // lies there, rather than leaving the next click to nothing until the next frame.
    Follow(IsHovered());
}

int RingMenuSelector::SectorAt(Vector2 point) const {
    if (std::abs(glm::length(point) - _radius) > _colliderThickness / 2) return -1;
    const float angle = Maths::PositiveAngDeg(glm::degrees(std::atan2(point.x, point.y)));
    return static_cast<int>(angle + 0.001f) / (360 / MenuCount) % MenuCount;
}

InteractionMenuWidget_PC* RingMenuSelector::MenuUnderMouse() const {
    if (_menus.size() != MenuCount) return nullptr;
    const int sector = SectorAt(NodeSpace::FromScreen(*GetNode(), Input::MousePosition()));
    for (const auto& menu : _menus) {
        if (sector >= 0 && menu->Index % MenuCount == sector && !menu->Empty) return menu;
    }
    return nullptr;
}

void RingMenuSelector::OnUpdate() {
    Follow(IsHovered());
}

void RingMenuSelector::Follow(bool over) {
    InteractionMenuWidget_PC* menu = over ? MenuUnderMouse() : nullptr;
    if (menu == _currentMenu) return;
    if (_currentMenu) _currentMenu->SetHovered(false);
    _currentMenu = menu;
    if (menu) menu->SetHovered(true);
    if (over) ResetOthers();
}

void RingMenuSelector::ResetOthers() {
    for (const auto& menu : _menus) {
        if (menu.Get() == _currentMenu || menu->IsDisabled() || menu->IsPressed()) continue;
        menu->SetState(State::Normal);
        menu->StopPressGauge();
    }
}

void RingMenuSelector::OnRefresh(State state) {
    if (_currentMenu && !_currentMenu->IsDisabled()) _currentMenu->SetState(state);
}

void RingMenuSelector::OnClick() {
    Follow(true);
    if (_currentMenu) _currentMenu->SetClick();
}

void RingMenuSelector::OnRightClick() {
    Follow(true);
    if (_currentMenu) _currentMenu->SetRightClick();
}

void RingMenuSelector::OnLongPress() {
    Follow(true);
    if (_currentMenu) _currentMenu->SetLongPress();
}

void RingMenuSelector::OnPress(bool pressed) {
    // Input comes before the frame's updates: the pointer may have come to another segment since the last one.
    Follow(true);
    if (_currentMenu) _currentMenu->SetPress(pressed, false);
}

} // namespace Tarvish
