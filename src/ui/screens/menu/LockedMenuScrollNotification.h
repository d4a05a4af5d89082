// A strip at an end of the locked menu, lit while an entry beyond that end has a badge.
#pragma once

#include "logic/notification/Notification.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>

namespace Tarvish {

class UISprite;

class LockedMenuScrollNotification : public UIWidget {
    COMPONENT(LockedMenuScrollNotification, UIWidget)

public:
    /// Blends to the new look, but for the first time after being enabled.
    void Set(std::optional<NotificationType> badge);

private:
    void OnDisable() override;

    Link<UISprite> _background;

    std::optional<NotificationType> _badge;
    bool _wasSet = false;
};

} // namespace Tarvish
