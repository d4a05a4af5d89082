/*
 * Shows a repetition count while there is one and, at zero, plays a closing animation before
 * switching the badge off.
 */
#include "ui/screens/interaction/InteractionMenuQueueWidget.h"

#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuQueueWidget, _countLabel, _widget, _tweenerPlayer);

void InteractionMenuQueueWidget::SetCount(int count, bool gatheringNow) {
    // Two reserved and one under way show 3; none reserved but one under way still shows 1.
    Count = gatheringNow ? count + 1 : count;
    if (Count != 0) {
        _countLabel->SetText(std::to_string(Count));
        if (_tweenerPlayer) _tweenerPlayer->Stop();
        // A closing animation may have been cut short, so the badge is put back to full alpha and
        // size.
        _widget->SetAlpha(1);
        GetNode()->SetLocalScale({1, 1, 1});
        GetNode()->SetActive(true);
        return;
    }
    _countLabel->SetText("");
    if (GetNode()->IsActive() && IsEnabled() && _tweenerPlayer)
        _tweenerPlayer->Play({this, [this] { GetNode()->SetActive(false); }});
    else
        GetNode()->SetActive(false);
}

} // namespace Tarvish
