// The repair screen's choice to repair at once for gems, in place of kits.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class Artifact;
class SelectableWidget;
class UILabel;

class WarpGemRepairWidget : public Component {
    COMPONENT(WarpGemRepairWidget, Component)

public:
    Event<> RadioButtonStateChanged;

    void Init();
    void Refresh(int cost);
    void Refresh(const Artifact& artifact);
    bool IsChecked() const;
    void SetChecked(bool checked);

private:
    void OnAwake() override { Init(); }

    Link<SelectableWidget> _radioButton;
    Link<UILabel> _labelWarpGemRepair;
    bool _initialized = false;
};

} // namespace Tarvish
