/*
 * Set fills the banner and Play starts its clock and switches the node on. Timing out only
 * switches the node off; OnDisable then raises Disabled, so an end from outside reports the same
 * way.
 */
#include "ui/screens/alarms/AlarmRewardWidget.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/screens/alarms/RewardIconWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmRewardWidget, _group, _mainLabel, _subLabel, _iconSprite, _rgbIconTex, _showSeconds);

void AlarmRewardWidget::Set(const std::string& key, const AlarmRewardArgs& args) {
    // Subclasses get OnInit once, before their first content.
    if (!std::exchange(_isInit, true)) OnInit();
    _key = key;
    if (_mainLabel) _mainLabel->SetText(args.Main);
    if (_subLabel) _subLabel->SetText(args.Sub);
    RewardIconWidget::SetItemIcon(_iconSprite.Get(), _rgbIconTex.Get(), args.Icon, args.IconScale);
    UpdateLayout();
    Play();
}

void AlarmRewardWidget::Play() {
    _endsAt = _showSeconds > 0 ? Time::Now() + _showSeconds : 0;
    GetNode()->SetActive(true);
}

// A paused banner is inactive, so its time stands still too.
void AlarmRewardWidget::OnUpdate() {
    if (_endsAt > 0 && Time::Now() >= _endsAt) TimeOut();
}

void AlarmRewardWidget::TimeOut() {
    _endsAt = 0;
    GetNode()->SetActive(false);
}

void AlarmRewardWidget::Pause(bool pause) {
    if (_isPause == pause) return;
    // Set before the node goes off, because OnDisable reads it to tell a pause from an end.
    _isPause = pause;
    // Paused at 10 with the end at 12, it keeps 2 seconds; resumed at 30, it ends at 32.
    if (pause) _pausedFor = std::max(0.0, _endsAt - Time::Now());
    GetNode()->SetActive(!pause);
    if (!pause && _endsAt > 0) _endsAt = Time::Now() + _pausedFor;
}

void AlarmRewardWidget::OnDisable() {
    if (!_isPause) Disabled.Raise(*this);
}

} // namespace Tarvish
