// Shows the shortcut of the control on its node in the shared hint, while the pointer rests on it.
#pragma once

#include "engine/scene/Component.h"
#include "logic/input/InputCommand.h"

#include <optional>
#include <string>

namespace Tarvish {

class ButtonInfoTooltip;
enum class MenuType : int;

class HoverShortcutViewer : public Component {
    COMPONENT(HoverShortcutViewer, Component)

public:
    /// With no command there is no hint.
    void Set(InputCommand command, std::string description);
    /// The menu's name, and its key if it has one.
    void Set(MenuType menu);
    /// A description alone, for a control that no key works; empty is no hint.
    void Set(std::string description);

private:
    struct Hint {
        InputCommand Command;
        std::string Description;
    };

    void OnAwake() override;
    void OnLateUpdate() override;
    void OnDisable() override { OnHovered(false); }

    void Arm(std::optional<Hint> hint);
    void OnHovered(bool hovered);
    void Show();
    void Reposition();
    void Hide();
    /// Another control may have taken the shared hint over.
    bool OwnsTooltip() const;

    /// Seconds of hovering before it shows, and how long it stays; 0 is until the pointer leaves.
    float _threshold = 0.01f;
    float _tooltipDuration = 0;
    /// From the mouse, or else from this node.
    Vector2 _tooltipPos;
    bool _isFollowMouse = true;
    /// What a template gives a control that no key works, in the source language; a screen's Set replaces it.
    std::string _description;

    std::optional<Hint> _hint;
    std::optional<double> _hoveredSince;
    /// A click puts the hint away until the pointer leaves: what the click opens may stand where the hint would.
    bool _clicked = false;
    Ref<ButtonInfoTooltip> _tooltip;
    bool _active = false;
};

} // namespace Tarvish
