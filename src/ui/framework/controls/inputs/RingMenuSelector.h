// The mouse input of the ring-shaped interaction menu: one collider over six entries, which finds the one under the
// mouse and passes the pointer on to it.
#pragma once

#include "ui/framework/controls/selectables/Selectable.h"

#include <vector>

namespace Tarvish {

class InteractionMenuWidget_PC;

class RingMenuSelector : public Selectable {
    COMPONENT(RingMenuSelector, Selectable)

public:
    static constexpr int MenuCount = 6;

    /// That of the middle of the band.
    void SetRadius(float radius);
    /// Shows the ring. With other than six entries it ignores the mouse.
    void SetActiveMenus(std::vector<Ref<InteractionMenuWidget_PC>> menus);
    const std::vector<Ref<InteractionMenuWidget_PC>>& Menus() const { return _menus; }
    /// Counted clockwise from straight up; -1 for a point of the ring's own space that is off the band.
    int SectorAt(Vector2 point) const;

    void OnClick() override;
    void OnRightClick() override;
    void OnLongPress() override;
    void OnPress(bool pressed) override;

private:
    void OnInit() override { SetRadius(_radius); }
    void OnRefresh(State state) override;
    void OnUpdate() override;

    InteractionMenuWidget_PC* MenuUnderMouse() const;
    /// Makes the entry under the mouse the current one, or none when the mouse is not over the ring.
    void Follow(bool over);
    void ResetOthers();

    float _colliderThickness = 0;
    float _radius = 0;
    std::vector<Ref<InteractionMenuWidget_PC>> _menus;
    Ref<InteractionMenuWidget_PC> _currentMenu;
};

} // namespace Tarvish
