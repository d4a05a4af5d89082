// Marks a widget of the HUD as covering the screen, so that the free area goes round it and the names and bubbles
// drawn over the world keep clear of it.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UIWidget;

class ScreenAreaMask : public Component {
    COMPONENT(ScreenAreaMask, Component)

public:
    UIWidget* Widget() const;
    bool IsVisible() const { return _isVisible; }
    /// Whether the free area that pointers sit on the border of goes round it; names and bubbles keep clear of every
    /// mask. Panels that come and go with the player's doing (the chat window, the last menu's button) leave it be.
    bool ShapesBorder() const { return _border; }
    /// Whether only the speech bubbles keep clear of it: the interaction ring's buttons, which are drawn over the
    /// bubbles, while the names under them all but fade and stay where they are.
    bool KeepsOffOnlyBubbles() const { return _bubblesOnly; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    mutable Ref<UIWidget> _widget;
    bool _isVisible = false;
    bool _border = true;
    bool _bubblesOnly = false;
};

} // namespace Tarvish
