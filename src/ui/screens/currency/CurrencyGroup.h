// The PC's wallet bar as a screen: it gathers the currencies that the open screens ask for, and is open while it
// shows any.
#pragma once

#include "ui/framework/screens/IUIInitializable.h"
#include "ui/framework/screens/UIBase.h"

#include <vector>

namespace Tarvish {

class CurrencyWidgetList;

class CurrencyGroup : public UIBase, public IUIInitializable {
    COMPONENT(CurrencyGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Currency"; }
    void Init() override;
    /// 0 without a bar.
    int Height() const;

private:
    void Follow(UIBase& screen);

    Link<CurrencyWidgetList> _currencyWidgetList;
    /// Null once gone.
    std::vector<Ref<UIBase>> _followed;
    bool _initialized = false;
};

} // namespace Tarvish
