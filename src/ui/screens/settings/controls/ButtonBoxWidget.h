// Makes a whole settings row a button, with an arrow at its end.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>

namespace Tarvish {

class UISprite;
struct ValueSetting;

class ButtonBoxWidget : public SelectableWidget {
    COMPONENT(ButtonBoxWidget, SelectableWidget)

public:
    const ValueSetting* GetValueSetting() const { return _valueSetting.get(); }
    void SetValueSetting(std::shared_ptr<ValueSetting> entry) { _valueSetting = std::move(entry); }

private:
    void OnStart() override;

    Link<UISprite> _arrowSprite;

    std::shared_ptr<ValueSetting> _valueSetting;
};

} // namespace Tarvish
