// The player HUD's special-deal icon: shown while time-limited deals run, with the time left to the earliest end.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class SelectableWidget;
class UILabel;

class SpecialDealIconWidget : public Component {
    COMPONENT(SpecialDealIconWidget, Component)

public:
    Event<> IconClicked;

    /// Whether the icon was shown or hidden by this call.
    bool Refresh();

private:
    void OnAwake() override;

    Link<SelectableWidget> _icon;
    Link<UILabel> _textRemainTime;
    bool _visible = false;
};

} // namespace Tarvish
