// The button of two lines that stands above the rows of a settings page.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>

namespace Tarvish {

class UILabel;
struct ValueSetting;

class BannerWidget : public SelectableWidget {
    COMPONENT(BannerWidget, SelectableWidget)

public:
    const ValueSetting* GetValueSetting() const { return _valueSetting.get(); }
    /// The entry's key names the first line, and its default the second.
    void SetValueSetting(std::shared_ptr<ValueSetting> entry);

private:
    Link<UILabel> _textMain;
    Link<UILabel> _textSub;

    std::shared_ptr<ValueSetting> _valueSetting;
};

} // namespace Tarvish
