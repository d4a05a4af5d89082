/*
 * Shows one notification for a set time. Set fills the box and sizes it to its text, and Show
 * places it and starts the slide and the fade. OnUpdate then runs two clocks, one until the box
 * takes taps and one until Hide. Hide marks the box inactive and clears its key at once, ahead of
 * the fade.
 */
#include "ui/screens/alarms/AlarmNotifyWidget.h"

#include "actors/portraits/PortraitBuilder.h"
#include "engine/base/Time.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmStruct.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(AlarmNotifyWidget, _typeIcon, _portraitTexture, _textLable, _expandArrow, _animWidget, _sound,
                 _heightByLineCount);

namespace {

/// Units by which a box may lie off its place and still stand there.
constexpr float StillWithin = 0.5f;

} // namespace

void AlarmNotifyWidget::Set(const AlarmStruct& alarm) {
    UIExtension::Show(_typeIcon, !alarm.Portrait);
    UIExtension::Show(_portraitTexture, alarm.Portrait.has_value());
    if (alarm.Portrait) {
        PortraitBuilder::Set(*alarm.Portrait, *_portraitTexture);
    } else {
        _typeIcon->SetSpriteName(alarm.Icon);
        _typeIcon->SetColor(alarm.IconColor);
    }
    _key = alarm.Key;
    _duration = alarm.Duration;
    _viewMoreAction = alarm.ViewmoreAction;
    UIExtension::Show(_expandArrow, static_cast<bool>(_viewMoreAction));
    _textLable->SetText(alarm.Text);

    // Measured after SetText, since the label's height follows from the text. With a table of four
    // entries, a label 60 high at font size 20 has 3 lines and takes entry 3; one 120 high has 6
    // and takes entry 3 too. The table needs at least one entry.
    const std::size_t lines = std::max(1, _textLable->Height() / _textLable->GetFontSize());
    _animWidget->Widget()->SetHeight(_heightByLineCount.at(std::min(lines, _heightByLineCount.size() - 1)));
    UIUtility::UpdateAnchors(GetNode());
}

void AlarmNotifyWidget::Show(Vector3 position, Vector3 offset) {
    // Transparent and at the offset before the node goes on, so that the box doesn't flash up at
    // its old place.
    _animWidget->SetAlpha(0, false);
    _animWidget->SetPosition(position + offset, false);
    GetNode()->SetActive(true);
    UISound::Play(_sound);
    _animWidget->SetAlpha(1);
    MoveTo(position);
    _isActive = true;
    // Set here as well as in MoveTo, which returns early when the offset is under half a unit.
    _settlingSeconds = _animWidget->GetDuration();
    TakeTaps(false);
}

void AlarmNotifyWidget::TakeTaps(bool takes) {
    if (auto* collider = GetNode()->Get<UICollider>()) collider->SetEnabled(takes);
}

void AlarmNotifyWidget::MoveTo(Vector3 position) {
    // Laid out again where it already stands, it stays still and keeps taking taps.
    if (glm::distance(position, GetNode()->LocalPosition()) < StillWithin) return;
    _animWidget->SetPosition(position);
    _settlingSeconds = _animWidget->GetDuration();
    TakeTaps(false);
}

void AlarmNotifyWidget::Hide() {
    // OnUpdate calls this again each frame once the time is up; only the first call may start the
    // fade.
    if (!std::exchange(_isActive, false)) return;
    TakeTaps(false);
    _key.clear();
    _animWidget->SetAlpha(0);
}

int AlarmNotifyWidget::GetHeight() const {
    return _animWidget->Widget()->Height();
}

void AlarmNotifyWidget::OnUpdate() {
    // Counts only while shown and settling, so taps come on once, as the clock crosses zero, and
    // not for a box that is already hiding.
    if (_isActive && _settlingSeconds > 0 && (_settlingSeconds -= Time::Delta()) <= 0) TakeTaps(true);
    if (_duration > 0)
        _duration -= Time::Delta();
    else
        Hide();
}

void AlarmNotifyWidget::OnClick() {
    _viewMoreAction();
    Hide();
}

void AlarmNotifyWidget::OnDrag(Vector2 /*delta*/) {
    Hide();
    UIManager::SetCurrentUITouchEvent(false);
}

} // namespace Tarvish
