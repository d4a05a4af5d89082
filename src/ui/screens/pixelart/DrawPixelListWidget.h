// One button of the pixel-art editor's tool menu: a tool's icon on a selectable button.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {
class SelectableWidget;
class UISprite;
} // namespace Tarvish

namespace Tarvish::UI {

class ToolDatum;

class DrawPixelListWidget : public Component {
    COMPONENT(DrawPixelListWidget, Component)

public:
    /// Takes the tool and shows its icon; a tap runs `clicked`, in place of any earlier action.
    void Set(ToolDatum* toggleData, Callback<> clicked);
    void Clicked();
    /// For a radio tool: selected exactly when it is that tool. False, and nothing changes, for a check-box tool.
    bool SetToggle(const ToolDatum& selectedTool);
    void SetSelection(bool isActive);

    SelectableWidget* Button() const { return _button.Get(); }
    ToolDatum* Data() const { return _data; }

private:
    void OnAwake() override;

    Link<UISprite> _icon;
    Link<SelectableWidget> _button;
    ToolDatum* _data = nullptr;
    Callback<> _clicked;
};

} // namespace Tarvish::UI
