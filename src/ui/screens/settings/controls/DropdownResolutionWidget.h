// The dropdown of the window's size, whose options are the sizes that the display offers.
#pragma once

#include "ui/screens/settings/controls/DropdownWidget.h"

#include <string_view>

namespace Tarvish {

/// Full screen always has the desktop's size, so the control is disabled then, and so it is when the display offers no
/// size large enough.
class DropdownResolutionWidget : public DropdownWidget {
    COMPONENT(DropdownResolutionWidget, DropdownWidget)

public:
    static constexpr std::string_view ResolutionKey = "resolution_pc";

    using DropdownWidget::Init;
    /// The options are ignored, and so is an entry of any other key. The sizes are listed once.
    void Init(std::shared_ptr<ValueSetting> entry, std::vector<std::string> options, bool closeOnClick) override;

private:
    void OnAwake() override;
    void OnEnable() override;
    std::string Localize(const std::string& option) const override { return option; }
    void FollowWindow();
    bool IsChoosable() const;

    bool _init = false;
};

} // namespace Tarvish
