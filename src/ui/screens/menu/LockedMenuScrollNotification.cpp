/*
 * Tweens the strip's alpha and colour to the badge it is given, and ignores a repeated badge so
 * that frequent calls do not restart the tweens.
 */
#include "ui/screens/menu/LockedMenuScrollNotification.h"

#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenColor.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(LockedMenuScrollNotification, _background);

void LockedMenuScrollNotification::Set(std::optional<NotificationType> badge) {
    constexpr float BlendSeconds = 0.2f;
    // The first Set must take effect even if its badge equals the stored one, hence _wasSet.
    if (_wasSet && badge == _badge) return;
    const float seconds = std::exchange(_wasSet, true) ? BlendSeconds : 0;
    _badge = badge;
    TweenAlpha::Begin(GetNode(), seconds, badge ? 1 : 0);
    TweenColor::Begin(_background->GetNode(), seconds,
                      Notification::GetTypeColor(badge.value_or(NotificationType::Normal)));
}

void LockedMenuScrollNotification::OnDisable() {
    UIWidget::OnDisable();
    _wasSet = false;
}

} // namespace Tarvish
