// The currency holders of the mobile screens, which show a wallet only on an online world, and of the PC wallet bar.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"

namespace Tarvish {

class CurrencyWidget : public CurrencyWidgetBase {
    COMPONENT(CurrencyWidget, CurrencyWidgetBase)

protected:
    bool MakeComponent() override;
};

class CurrencyWidget_PC : public CurrencyWidgetBase {
    COMPONENT(CurrencyWidget_PC, CurrencyWidgetBase)

public:
    /// Its size follows the widget's.
    Event<> LayoutUpdated;
    /// How many open screens ask for it; the wallet bar keeps it.
    int ReferenceCount = 0;

protected:
    bool MakeComponent() override;

private:
    void FollowSize();
};

} // namespace Tarvish
