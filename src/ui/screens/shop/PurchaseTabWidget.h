// The storage box's tab at the end of the shop's tab bar, with a dot while something waits to be received.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class PurchaseTabWidget : public SelectableWidget {
    COMPONENT(PurchaseTabWidget, SelectableWidget)

public:
    void SetNotifiation(bool on);

private:
    void OnStart() override;

    Link<UILabel> _textLabel;
    Link<UISprite> _notificationObject;
};

} // namespace Tarvish
