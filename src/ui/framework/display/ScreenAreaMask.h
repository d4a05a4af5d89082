// Marks a widget of the HUD as covering the screen, so that the free area goes round it.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UIWidget;

class ScreenAreaMask : public Component {
    COMPONENT(ScreenAreaMask, Component)

public:
    UIWidget* Widget() const;
    bool IsVisible() const { return _isVisible; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    mutable Ref<UIWidget> _widget;
    bool _isVisible = false;
};

} // namespace Tarvish
