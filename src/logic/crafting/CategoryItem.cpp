/*
 * Makes an entry's badge on first use and switches it. ClassName and Id are read at that moment,
 * so Id must be set before.
 */
#include "logic/crafting/CategoryItem.h"

#include "engine/base/Strings.h"
#include "logic/notification/ToggleNotification.h"

namespace Tarvish::Crafting {

CategoryItem::~CategoryItem() = default;

Notification& CategoryItem::GetToggle() {
    if (!_notification) {
        _notification = std::make_unique<Notification::Toggle>(NotificationType::Normal, Concat(ClassName(), ":", Id));
        _notification->Refresh();
    }
    return *_notification;
}

void CategoryItem::SetNew(bool on) {
    // The cast holds because GetToggle makes nothing but a Toggle.
    static_cast<Notification::Toggle&>(GetToggle()).SetOn(on);
}

} // namespace Tarvish::Crafting
