#include "ui/screens/settings/controls/DropdownResolutionWidget.h"

#include "app/settings/ConfigInstance.h"
#include "app/settings/Setting.h"
#include "engine/window/Screen.h"
#include "ui/framework/display/ScreenInfo.h"

namespace Tarvish {

DEFINE_COMPONENT(DropdownResolutionWidget);

void DropdownResolutionWidget::OnAwake() {
    DropdownWidget::OnAwake();
    // The mode can change while the size stays.
    ConfigInstance::ValueChanged.Add(this, [this] { SetDisabled(!IsChoosable()); });
}

void DropdownResolutionWidget::OnEnable() {
    DropdownWidget::OnEnable();
    FollowWindow();
}

void DropdownResolutionWidget::Init(std::shared_ptr<ValueSetting> entry, std::vector<std::string>, bool closeOnClick) {
    if (_init) return Open(false);
    if (entry->Key != ResolutionKey) return;
    _init = true;
    std::vector<std::string> sizes;
    for (const ScreenSize& size : ScreenInfo::GetAvailableScreenSizes()) sizes.push_back(size.ToString());
    DropdownWidget::Init(std::move(entry), std::move(sizes), closeOnClick);
    FollowWindow();
}

void DropdownResolutionWidget::FollowWindow() {
    SetValue(ScreenInfo::GetCurrentScreenSize().ToString());
    SetDisabled(!IsChoosable());
}

bool DropdownResolutionWidget::IsChoosable() const {
    // A display too small for every size the game offers would open an empty list: the window's size is only shown.
    return !Screen::IsFullScreen() && !Options.empty();
}

} // namespace Tarvish
