// One row of the settings screen: the menu's entry, the widgets that show it, and the value that they show.
#pragma once

#include "app/settings/Setting.h"
#include "ui/toolkit/text/UILabel.h"

#include <memory>

namespace Tarvish {

struct SettingItem {
    std::shared_ptr<Tarvish::Setting> Setting;
    Ref<UIWidget> Widget;
    // Buttons and grids have neither.
    Ref<UILabel> Label;
    Ref<Node> BgLine;
    JsonValue Value;
    /// The control, and the small button beside that of an account row.
    Ref<Component> Contents;
    Ref<Component> SubContent;

    Node* GameObj() const { return Widget->GetNode(); }
    SettingType Type() const { return Setting->Type; }
    const std::string& Key() const { return Setting->Key; }

    /// Null when the control is of another class.
    template <class Control>
    Control* ContentsAs() const {
        return dynamic_cast<Control*>(Contents.Get());
    }

    void ShowBgLine(bool show) const {
        if (BgLine) BgLine->SetActive(show);
    }
};

} // namespace Tarvish
