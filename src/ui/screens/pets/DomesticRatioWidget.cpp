/*
 * Draws the progress of one rein and keeps it moving. The setters store one source, or none, and
 * call Refresh, which picks the status, the icon and the parts to show. While a taming runs,
 * OnUpdate recomputes bar and time from the stored data, and it calls Refresh once more when the
 * end has passed. Two clocks meet here: the end of the taming is in server time, while the next
 * refresh is planned in Time::Now().
 */
#include "ui/screens/pets/DomesticRatioWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(DomesticRatioWidget, _staticStateIcon, _gaugeHolderWidget, _ratioSprite, _estimationRatio, _timeLabel,
                 _inProgressAnimation, _yammyAnimation);

namespace {

std::string TimeText(double seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

} // namespace

void DomesticRatioWidget::Set(const Messages::DomesticationInfo& domestication,
                              std::optional<double> modifiedDomesticationTime) {
    _domestication = domestication;
    _modifiedDomesticationTime = modifiedDomesticationTime;
    // An estimate less than a second from the real end counts as no change. With an end of 1000,
    // 1000.5 is dropped and 1001 is kept.
    if (_modifiedDomesticationTime && std::abs(*_modifiedDomesticationTime - domestication.DomesticateUntil) < 1.0)
        _modifiedDomesticationTime.reset();
    _rein.reset();
    Refresh();
}

void DomesticRatioWidget::Set(const Messages::Reins& rein) {
    // Refresh looks at the taming before the rein, so a taming left in place would hide the rein
    // set here.
    _domestication.reset();
    _modifiedDomesticationTime.reset();
    _rein = rein;
    Refresh();
}

void DomesticRatioWidget::SetBlank() {
    _domestication.reset();
    _modifiedDomesticationTime.reset();
    _rein.reset();
    Refresh();
}

void DomesticRatioWidget::Refresh() {
    _dirtyAt.reset();
    if (_domestication) {
        const double now = Times::ServerNow();
        // Turns the server's end into local time: with server time 100, an end of 130 and a local
        // time of 20, the refresh is due at 50. Once the end has passed nothing is planned, or
        // OnUpdate would refresh on every frame.
        if (now <= _domestication->DomesticateUntil) _dirtyAt = Time::Now() + (_domestication->DomesticateUntil - now);
        const CageStatus status = PetUtil::ConverInfoToStatus(*_domestication);
        const bool working = status == CageStatus::Wild || status == CageStatus::InProgress;
        // The animation plays only on the first refresh after a blank, a carried rein or a
        // disable. Later refreshes jump straight to its last or first state, so repeated calls to
        // Set do not replay it.
        if (!_skipAnimation) {
            _inProgressAnimation->Play(working, Callback<>{});
        } else if (working) {
            _inProgressAnimation->ResetToLast();
        } else {
            _inProgressAnimation->ResetToFirst();
        }
        SetProgressState(*_domestication);
        _skipAnimation = true;
        return;
    }
    if (_rein) {
        // A carried rein is either tamed or wild, and neither status uses the ratio. The label
        // holds the full duration and is visible only for a wild one.
        SetProgressState(_rein->Domesticated ? 1.0f : 0.0f,
                         _rein->Domesticated ? CageStatus::Complete : CageStatus::Wild,
                         TimeText(_rein->DomesticateDuration));
        _skipAnimation = false;
        return;
    }
    _staticStateIcon->SetSprite(PetUtil::ConverStatusToSrpite(CageStatus::Wild));
    _staticStateIcon->SetColor(PetUtil::ConverStatusToColor(CageStatus::Wild));
    // None leaves just the gauge holder on, with the bar, icon, time and estimate off.
    SetWidgetActivation(CageStatus::None);
    _skipAnimation = false;
}

void DomesticRatioWidget::SetProgressState(const Messages::DomesticationInfo& domestication) {
    SetProgressState(PetUtil::ConvertInfoToRatio(domestication), PetUtil::ConverInfoToStatus(domestication),
                     PetUtil::ConvertInfoToRemainingTime(domestication, 2, "sec"));
}

void DomesticRatioWidget::SetProgressState(float ratio, CageStatus status, const std::string& timeText) {
    // The icon is visible only for the two finished statuses and the bar only in progress, so a
    // wild rein needs neither written.
    if (status == CageStatus::Complete || status == CageStatus::Domesticated) {
        _staticStateIcon->SetSprite(PetUtil::ConverStatusToSrpite(status));
        _staticStateIcon->SetColor(PetUtil::ConverStatusToColor(status));
    } else if (status != CageStatus::Wild) {
        SetBar(*_ratioSprite, ratio);
    }
    _timeLabel->SetText(timeText);
    SetWidgetActivation(status);
}

void DomesticRatioWidget::SetWidgetActivation(CageStatus status) {
    const bool done = status == CageStatus::Complete || status == CageStatus::Domesticated;
    _ratioSprite->GetNode()->SetActive(status == CageStatus::InProgress);
    _staticStateIcon->GetNode()->SetActive(done);
    _gaugeHolderWidget->GetNode()->SetActive(!done);
    _timeLabel->GetNode()->SetActive(status != CageStatus::None && !done);
    // Goes off on every refresh. If there is an estimate, SetDomesticateTimer turns it on again at
    // the next update of a running taming.
    _estimationRatio->GetNode()->SetActive(false);
}

// Takes the share that remains, not the share done, so the bar grows as the value falls. With a
// holder 200 wide and 0.25 remaining, the width is 150. The result is kept between 0 and this
// widget's own width.
void DomesticRatioWidget::SetBar(UIWidget& bar, float remaining) const {
    const float full = static_cast<float>(_gaugeHolderWidget->Width());
    const float width = std::clamp((1 - remaining) * full, 0.0f, static_cast<float>(Width()));
    bar.SetWidth(static_cast<int>(width));
}

void DomesticRatioWidget::PlayYammyAnimation() {
    _yammyAnimation->Play(true, Callback<>{});
}

void DomesticRatioWidget::OnUpdate() {
    // Refresh clears the due time first, so this fires once, unless the server's clock has not
    // reached the end yet and a new time is planned.
    if (_dirtyAt && *_dirtyAt < Time::Now()) return Refresh();
    if (_domestication && _domestication->DomesticationInProgress &&
        _domestication->DomesticateUntil >= Times::ServerNow())
        SetDomesticateTimer(*_domestication, _modifiedDomesticationTime);
}

void DomesticRatioWidget::OnDisable() {
    UIWidget::OnDisable();
    _skipAnimation = false;
}

void DomesticRatioWidget::SetDomesticateTimer(const Messages::DomesticationInfo& domestication,
                                              std::optional<double> modified) {
    const double now = Times::ServerNow();
    const double remaining = domestication.DomesticateUntil - now;
    // The check on TotalTime avoids a division by zero. With 30 of 120 seconds left the ratio is
    // 0.25 and the bar is three quarters full.
    const float ratio = domestication.TotalTime > 0
                            ? std::clamp(static_cast<float>(remaining / domestication.TotalTime), 0.0f, 1.0f)
                            : 0.0f;
    SetBar(*_ratioSprite, ratio);
    if (!modified) {
        _timeLabel->SetText(TimeText(remaining));
        _estimationRatio->GetNode()->SetActive(false);
        return;
    }
    // Kept within 0 and the total time. At 100 with a modified end of 115 and a total of 120, 15
    // seconds remain, the ratio is 0.125 and the second bar is seven eighths full, longer than the
    // first.
    const double estimated = std::clamp(*modified - now, 0.0, domestication.TotalTime);
    _timeLabel->SetText(
        L10N::T::_("{0} [preset=animation_arrow] <em>{1}</em>", TimeText(remaining), TimeText(estimated)));
    _ratioSprite->GetNode()->SetActive(true);
    const float estimatedRatio =
        domestication.TotalTime > 0 ? static_cast<float>(estimated / domestication.TotalTime) : 0.0f;
    SetBar(*_estimationRatio, estimatedRatio);
    _estimationRatio->GetNode()->SetActive(true);
    UIUtility::UpdateAnchors(_estimationRatio->GetNode());
}

} // namespace Tarvish
