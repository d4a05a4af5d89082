/*
 * Plays the node's TweenerPlayer and calls TimeOut when it finishes, or at once when the node has
 * no player.
 */
#include "ui/screens/alarms/TweenerRewardWidget.h"

#include "ui/framework/effects/TweenerPlayer.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenerRewardWidget);

void TweenerRewardWidget::OnInit() {
    AlarmRewardWidget::OnInit();
    _tweener = GetNode()->Get<TweenerPlayer>();
}

void TweenerRewardWidget::Play() {
    AlarmRewardWidget::Play();
    if (!_tweener) return TimeOut();
    _tweener->Play(true, {this, [this] { TimeOut(); }}, 0, 0);
}

} // namespace Tarvish
