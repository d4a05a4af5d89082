// The settings screen's body on the PC interface: rows light up under the mouse, and those of the window's mode and
// size follow the window.
#pragma once

#include "ui/screens/settings/ConfigMainWidget.h"

namespace Tarvish {

class DropdownResolutionWidget;

class ConfigMainWidget_PC : public ConfigMainWidget {
    COMPONENT(ConfigMainWidget_PC, ConfigMainWidget)

private:
    void OnAwake() override;
    void OnEnable() override;
    void ClearAllObjects() override;
    Row AddToggle(const Entry<Setting>& entry, std::vector<std::string> options) override;
    Row AddSlider(const Entry<SliderSetting>& entry) override;
    Row AddSwitch(const Entry<ValueSetting>& entry) override;
    Row AddDropdown(const Entry<DropdownSetting>& entry) override;
    Row AddCheckBox(const Entry<ValueSetting>& entry) override;
    /// Without the icon that it may begin with.
    std::string GetLocalizedText(std::string_view key) const override;

    /// The background shares its state with the control, and unless `controlOnly` with the control's parts.
    Row AddHoverBg(Row item, bool controlOnly = false);
    void OnSettingChanged(const std::string& key);

    ListObjectPool<UIWidget> _hoverBgPool;
    int _hoverPadding = 0;
    /// There is one, which moves into the row that needs it.
    Link<DropdownResolutionWidget> _dropdownResolution;

    bool _init = false;
};

} // namespace Tarvish
