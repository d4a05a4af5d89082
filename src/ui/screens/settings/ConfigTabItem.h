// The tab of one page of the settings menu.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;

class ConfigTabItem : public SelectableWidget {
    COMPONENT(ConfigTabItem, SelectableWidget)

public:
    /// The page's name in the menu.
    std::string Category;

    void Set(const std::string& category);

private:
    void OnInit() override { TakeDefaultSound(UISound::ClickType::ButtonMedium); }

    Link<UILabel> _nameLabel;
};

} // namespace Tarvish
