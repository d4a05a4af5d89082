/*
 * Wraps a message's text into a box, fades it by the clock and slides it towards a target. Set
 * starts the time and measures the text; the queue then narrows the box through Fit and drives
 * UpdateAlpha and UpdatePosition. IsExpired only reports that the time is up, and the queue takes
 * the box away.
 */
#include "ui/screens/alarms/AlarmMessageWidget.h"

#include "engine/base/Time.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AlarmMessageWidget, _widget, _textLabel);

namespace {

constexpr double FadeIn = 0.3;
constexpr double FadeOut = 0.3;
constexpr int MinWidth = 400;
constexpr glm::ivec2 RoomAroundText{100, 60};

} // namespace

void AlarmMessageWidget::Set(std::string key, std::string text, float duration) {
    Key = std::move(key);
    Text = std::move(text);
    _textLabel->SetText(Text);
    // Set at 10 and again at 12, each for 3 seconds, the box still ends at 13; only OnDisable lets
    // the time start afresh.
    if (!std::exchange(_init, true)) _since = Time::Now();
    _until = _since + duration;
    Index = Unplaced;
    // Without this, Fit would return early for an unchanged width and keep the old text's size.
    _fittedTo = 0;
    Fit(UIManager::SafeWidth());
}

bool AlarmMessageWidget::Fit(int width) {
    if (std::exchange(_fittedTo, width) == width) return false;
    const glm::ivec2 was(_widget->Width(), _widget->Height());
    _textLabel->SetOverflowWidth(width - RoomAroundText.x);
    const glm::ivec2 size = glm::ivec2(_textLabel->PrintedSize()) + RoomAroundText;
    // Narrower than its least only where the room is narrower still.
    _widget->SetDimensions(std::max(std::min(MinWidth, width), size.x), size.y);
    UIUtility::UpdateAnchors(GetNode());
    return glm::ivec2(_widget->Width(), _widget->Height()) != was;
}

int AlarmMessageWidget::Height() const {
    return _widget->Height();
}

int AlarmMessageWidget::Width() const {
    return _widget->Width();
}

bool AlarmMessageWidget::IsExpired() const {
    return _until < Time::Now();
}

void AlarmMessageWidget::UpdateAlpha() {
    const double age = Time::Now() - _since;
    // At age 0.15 this gives 0.5; later the time left counts, clamped to 1 until the last 0.3
    // seconds.
    const double alpha = age < FadeIn ? age / FadeIn : (_until - Time::Now()) / FadeOut;
    _widget->SetAlpha(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

void AlarmMessageWidget::UpdatePosition(float step) {
    const Vector3 position = GetNode()->LocalPosition();
    const Vector3 way = TargetPosition - position;
    const float distance = glm::length(way);
    // At the target there is no direction to divide by; a last short step lands on it exactly.
    if (distance > 0)
        GetNode()->SetLocalPosition(distance < step ? TargetPosition : position + way * (step / distance));
}

} // namespace Tarvish
