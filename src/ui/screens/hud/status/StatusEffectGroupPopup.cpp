/*
 * Fills the popup that lists the effects grouped under one HUD icon, one row per effect. The
 * caller hands the effects over with Set and then shows the popup; FillData turns the gathered
 * list into rows, and OnHide empties it again. Each row keeps its own copy of its effect and from
 * then on updates itself: the bar each frame, the duration text at intervals the text callback
 * chooses.
 */
#include "ui/screens/hud/status/StatusEffectGroupPopup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/time/DateTime.h"
#include "engine/base/Strings.h"
#include "net/Connections.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(StatusEffectGroupItemWidget, _iconSprite, _progressSprite, _titleLabel, _descriptionLabel,
                 _durationLabel, _layout);
DEFINE_COMPONENT(StatusEffectGroupPopup, _titleLabel, _countLabel, _scrollList, _layout);

using L10N::T::_;

namespace {

constexpr double DaySeconds = 86400;
// The list takes at most this part of the safe area's height, and leaves at least so much of it.
constexpr float HeightShare = 0.8f;
constexpr int HeightLeft = 160;

double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// " | every day at 18:00" in the device's time: today's midnight in UTC and the reward's seconds after it.
std::string DailyReward(const Messages::DailyContents& daily, double now) {
    // The offset is added in UTC and only the sum is converted, so the hour shown may belong to
    // another local day. With ReceiveAt 64800 (18:00 UTC), a device at UTC+9 shows 3:00.
    const double midnight = std::floor(now / DaySeconds) * DaySeconds;
    const auto local = DateTime::FromUnixTime(midnight + daily.ReceiveAt).ToLocal().WallClock();
    return _(" <bar/> [icon=icon_mainhud_mail] 매일 {0}시 {1}분 보상 지급", local.Hour, local.Minute);
}

} // namespace

// ---- A row ----

void StatusEffectGroupItemWidget::Set(const Logic::StatusEffect& effect) {
    // Stored before anything else, because the duration callback and Progress read _data rather
    // than the argument.
    _data = effect;
    _iconSprite->SetSpriteName(effect.Icon());
    _titleLabel->SetText(effect.Name);
    // An Until of 0 or less marks an effect without end; its duration label is switched off and
    // gets no text here.
    _durationLabel->GetNode()->SetActive(effect.Until > 0);
    if (effect.Until > 0) {
        _durationLabel->SetText(
            SyncString({this, [this](std::string& text, float& period) {
                            if (!_data) return;
                            const float remaining = _data->GetRemainTime();
                            text = _("{0} 남음", TimedeltaFormatter::Format(remaining, 2, "sec"));
                            // The callback sets the wait until its own next run, so the text is
                            // rebuilt only when its shown value is due to change.
                            period = static_cast<float>(TimedeltaFormatter::NextPeriod(remaining));
                            const double now = ServerNow();
                            if (_data->DailyContents && _data->DailyContents->ValidUntil > now) {
                                text += DailyReward(*_data->DailyContents, now);
                                // The wait may not outlast the daily reward, or its line would
                                // linger. With 60 seconds to the next change and 20 to ValidUntil,
                                // the callback runs again after 20 and drops the line.
                                period = std::min(period, static_cast<float>(_data->DailyContents->ValidUntil - now));
                            }
                        }}));
    }
    const std::string details = Logic::StatusEffect::EffectsText(effect.EffectDetails);
    // Trimmed afterwards because either part can be empty, which would leave a stray line break at
    // the start.
    const std::string description =
        details.empty() ? effect.Description() : Concat(effect.Description(), "\n<weak>", details, "</weak>");
    _descriptionLabel->SetText(std::string(Strings::Trim(description)));
    UpdateProgress();
    _layout.UpdateLayout(GetWidth(), {});
    UIUtility::UpdateAnchors(GetNode());
}

float StatusEffectGroupItemWidget::Progress() const {
    if (!_data || _data->Until <= 0) return 1;
    // With Since 100, Until 200 and a server time of 125, a quarter has passed and the bar is 0.75
    // full. The clamp holds it at 0 once Until is past, and at 1 if the predicted clock is still
    // before Since.
    return 1 - std::clamp(static_cast<float>((ServerNow() - _data->Since) / (_data->Until - _data->Since)), 0.0f, 1.0f);
}

void StatusEffectGroupItemWidget::OnUpdate() {
    UpdateProgress();
}

void StatusEffectGroupItemWidget::UpdateProgress() {
    if (_data) _progressSprite->SetFillAmount(Progress());
}

// ---- The popup ----

void StatusEffectGroupPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("적용중인 효과"));
}

// Appends rather than replaces, so several calls before showing add up. It relies on OnHide having
// emptied the list of the previous use.
void StatusEffectGroupPopup::Set(const std::vector<Logic::StatusEffect>& effects) {
    _statusEffects.insert(_statusEffects.end(), effects.begin(), effects.end());
}

void StatusEffectGroupPopup::FillData() {
    _countLabel->SetText(std::to_string(_statusEffects.size()));
    auto& rows = _scrollList->Nodes;
    rows.BeginLoad();
    for (const Logic::StatusEffect& effect : _statusEffects)
        if (auto* row = rows.GetNext()->Get<StatusEffectGroupItemWidget>()) row->Set(effect);
    rows.EndLoad();
    _scrollList->ResetPosition();
}

void StatusEffectGroupPopup::UpdateLayout() {
    GetNode()->SetLocalPosition({});
    const int safeHeight = UIManager::SafeHeight();
    // The two limits meet at a safe height of 800. At 1000 the share decides (800 against 840), at
    // 600 the margin does (440 against 480).
    _layout.UpdateLayout({}, std::min(static_cast<int>(HeightShare * safeHeight), safeHeight - HeightLeft));
    UIUtility::UpdateAnchors(GetNode());
    _scrollList->UpdateLayout();
}

void StatusEffectGroupPopup::OnHide() {
    TooltipBase::OnHide();
    // Without this the next Set would add its effects behind the ones shown before.
    _statusEffects.clear();
}

} // namespace Tarvish
