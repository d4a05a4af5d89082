// The base a tribe lost: where it stood, how many defences it held and for how long, when it fell and to whom.
#pragma once

#include "net/messages/estates/Estate.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {
class UILabel;
}

namespace Tarvish::UI {

class ClanBaseLostWidget : public UIWidget {
    COMPONENT(ClanBaseLostWidget, UIWidget)

public:
    void Set(const Messages::EstateLicenses& data);

private:
    void Init();

    Link<UILabel> _locationLabel;
    Link<UILabel> _defenceCycleLabel;
    Link<UILabel> _defenceDurationLabel;
    Link<UILabel> _defenceDurationValueLabel;
    Link<UILabel> _unoccupiedAtLabel;
    Link<UILabel> _unoccupiedAtValueLabel;
    Link<UILabel> _unoccupiedByLabel;
    Link<UILabel> _unoccupiedByValueLabel;
    Messages::EstateLicenses _data;
    bool _isInit = false;
};

} // namespace Tarvish::UI
