/*
 * Draws one faction's entry and decides when its text changes at once and when it changes behind a
 * noise effect. The setters store the new data first and then pass a function that rewrites the
 * labels to TryChangeNoise, which runs it directly for the first content and otherwise halfway
 * through the Noise routine. UpdateTimerLabel writes the comment line from the stored mission or
 * cool-down and sets the time of its own next run, which OnUpdate watches. The bonus badge is
 * filled separately and sizes itself to its text.
 */
#include "ui/screens/missions/MissionFactionNode.h"

#include "audio/SoundManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/base/Time.h"
#include "logic/factions/Faction.h"
#include "logic/factions/FactionSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>
#include <cstdio>

namespace Tarvish {

DEFINE_COMPONENT(MissionBonusInfoWidget, _iconSprite, _bgSprite, _infoLabel, _countLabel);
DEFINE_COMPONENT(MissionFactionNode, _infoContainer, _unknownContainer, _infoesObject, _mainWidget, _contentWidget,
                 _portraitWidget, _titleLabel, _commentLabel, _infoLabel, _unknownLabel, _hasntMissionLabel,
                 _doingLabel, _noiseTexture, _noiseTexture1, _noiseTexture2, _bonusWidget);

using L10N::T::_;
using Logic::Faction::ServerNow;

namespace {

constexpr float HelpSeconds = 60;
// 18 steps of 1/30 second make the effect last about 0.6 seconds.
constexpr int NoiseSteps = 18;
constexpr double NoiseStepSeconds = 1.0 / 30;
constexpr int ChangeStep = 8;
constexpr int FirstNoiseStep = 4;
/// A grey portrait keeps this much of its colour.
constexpr float GreyBrightness = 0.55f;

// Strength of the noise picture by its frame, counted from FirstNoiseStep. Steps 4 to 17 give
// frames 0 to 13: it rises from 0.1 to 0.2, holds there for frames 2 to 10, and falls to 0.05.
float NoiseAlpha(int frame) {
    switch (frame) {
    case 0:
    case 12: return 0.1f;
    case 1:
    case 11: return 0.15f;
    case 13: return 0.05f;
    default: return 0.2f;
    }
}

// Clamping keeps each channel at two digits, so the eight digits and the end mark fit in the
// buffer. A channel of 0.5 becomes 127.5, is rounded to 128 and is printed as 80.
std::string HexColor(const Color& color) {
    char text[10];
    const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

} // namespace

void MissionBonusInfoWidget::OnAwake() {
    UIWidget::OnAwake();
    PointerEvents::Get(_bgSprite->GetNode())->Clicked.Add(this, [this](Node*) { ShowHelp(); });
}

void MissionBonusInfoWidget::ShowHelp() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Sign = 1;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set({}, _("보너스 보상은 <em>매일 5회</em> 충전됩니다"));
    tooltip->Show(_bgSprite->GetNode(), {}, HelpSeconds);
}

void MissionBonusInfoWidget::Set(const std::optional<Messages::MissionBonusReward>& bonusReward,
                                 Shared::Faction::FactionType type) {
    const auto& points = bonusReward ? bonusReward->Rewards.FriendshipPoint : std::nullopt;
    // When there are no points, found is a default iterator. It must not be compared, so the test
    // below checks points first.
    const auto found = points ? points->find(type) : decltype(points->find(type)){};
    // The badge is shown only if the bonus has friendship points for this very faction; points for
    // other factions alone leave it hidden.
    if (!points || found == points->end()) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    // With no bonus left, the badge counts down to ValidUntil in place of the points and the
    // count.
    if (bonusReward->LeftCount < 1) {
        _countLabel->GetNode()->SetActive(false);
        const double validUntil = bonusReward->ValidUntil;
        _infoLabel->SetText(SyncString({this, [this, validUntil](std::string& text, float& period) {
                                            const double left = std::max(0.0, validUntil - ServerNow());
                                            text = L10N::T::Format("{0}[icon=img_loading_unknown_question2]",
                                                                   TimedeltaFormatter::ColonFormat(left));
                                            const double fraction = left - std::floor(left);
                                            // The period runs to the next whole second: 12.4
                                            // seconds left gives 0.4, and 12.0 gives a full 1. It
                                            // is 0 when the time is up.
                                            period = left > 0 ? static_cast<float>(fraction > 0 ? fraction : 1) : 0;
                                            // The countdown's width changes with its digits, so
                                            // the background is fitted again after each text.
                                            Layout();
                                        }}));
    } else {
        _infoLabel->SetText(L10N::T::Format("<em>{0}</em> [icon=bg_line_height] ", found->second));
        _countLabel->GetNode()->SetActive(true);
        _countLabel->SetText(L10N::T::Format("<em>{0}</em>/{1}[icon=img_loading_unknown_question2]",
                                             bonusReward->LeftCount, bonusReward->MaxCount));
    }
    Layout();
}

// Fits the background to the texts, so it has to run after they are set and the count label is
// switched. With an icon of 20, info text of 40 and count of 30, the background is 20 + 6 + 40 + 6
// + 30 = 102 and the widget 122. A hidden count label adds nothing.
void MissionBonusInfoWidget::Layout() {
    const float infoWidth = _infoLabel->PrintedSize().x;
    int background = static_cast<int>(_iconSprite->Width() + 6 + infoWidth + 6);
    if (_countLabel->GetNode()->IsActiveSelf()) {
        background += static_cast<int>(_countLabel->PrintedSize().x);
        const Vector3 info = _infoLabel->GetNode()->LocalPosition();
        _countLabel->GetNode()->SetLocalPosition({info.x + infoWidth, info.y, 0});
    }
    _bgSprite->SetWidth(background);
    SetWidth(background + 20);
}

void MissionFactionNode::OnInit() {
    SelectableWidget::OnInit();
    // The timer lines use the comment's own colour at 70% of its alpha. It is kept as hex text
    // because it goes into the label's markup.
    Color sub = _commentLabel->GetColor();
    sub.a *= 0.7f;
    _commentSubColor = HexColor(sub);
    _noiseTexture->GetNode()->SetActive(false);
}

void MissionFactionNode::SetFactionType(Shared::Faction::FactionType type, const std::string& portrait) {
    _type = type;
    // A type without a row still gets its icon, with an empty name and an empty unknown text.
    const Yaml::Faction* row = Yaml::Factions::Get(type);
    const std::string name = row ? row->Name.ToString() : std::string();
    _titleLabel->SetText(L10N::T::Format("[icon={0}:1.3]  {1}", IconMap::Get(type), name));
    _portraitWidget->GetNode()->SetActive(!portrait.empty());
    if (!portrait.empty()) _portraitWidget->SetSprite(portrait);
    _portraitColor = Colors::White;
    _unknownLabel->SetText(row ? row->UnknownText.ToString() : std::string());
    ApplySaturation(IsSelected());
}

void MissionFactionNode::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    ApplySaturation(state == State::Selected || IsSelected());
}

void MissionFactionNode::ApplySaturation(bool selected) {
    // The chosen faction's portrait is in colour, the others are greyed.
    const Color colour = _portraitColor;
    // The average of the channels, darkened: white gives 0.55 for each, and alpha falls to 0.8.
    const float grey = (colour.r + colour.g + colour.b) / 3 * GreyBrightness;
    _portraitWidget->SetColor(selected ? colour : Color{grey, grey, grey, colour.a * 0.8f});
}

// Puts the main part at the left edge and a square portrait at the right, overlapping by a fifth
// of the height. At 400 by 100, the main part is 320 wide around x = -40 and ends at 120, while
// the portrait is centred on 150 and begins at 100.
void MissionFactionNode::UpdateLayout() {
    auto* widget = GetNode()->Get<UIWidget>();
    const int width = widget->Width();
    const int height = widget->Height();
    _mainWidget->SetDimensions(width - static_cast<int>(height * 0.8f), height);
    _portraitWidget->SetDimensions(height, height);
    _mainWidget->GetNode()->SetLocalPosition(
        {-width / 2.0f + _mainWidget->Width() / 2.0f, 0, _mainWidget->GetNode()->LocalPosition().z});
    _portraitWidget->GetNode()->SetLocalPosition(
        {width / 2.0f - height / 2.0f, 0, _portraitWidget->GetNode()->LocalPosition().z});
    // Runs last, since the anchors have to be taken from the sizes and places set above.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
}

// Noise plays only for a different id. The same mission with new data, such as a StartedAt just
// set, is redrawn at once. Mission() returns the new mission immediately, even while the old text
// is still fading out.
void MissionFactionNode::Set(const Messages::Mission& mission) {
    const bool changed = mission.Id != _mission.Id;
    _mission = mission;
    if (changed)
        TryChangeNoise([this] { ShowMission(); });
    else
        ShowMission();
}

void MissionFactionNode::ShowMission() {
    _infoContainer->SetActive(true);
    _unknownContainer->SetActive(false);
    _infoesObject->SetActive(true);
    _hasntMissionLabel->GetNode()->SetActive(false);
    _commentText = _mission.Subject;
    _infoLabel->SetText(FactionSystem::MissionRewardToString(_mission.Reward));
    _bonusWidget->Set(_mission.BonusReward, _type);
    // The badge follows the end of the reward text with a gap of 10, so the reward has to be set
    // before its printed size is read.
    const Vector3 info = _infoLabel->GetNode()->LocalPosition();
    _bonusWidget->GetNode()->SetLocalPosition(
        {info.x + _infoLabel->PrintedSize().x + 10, _bonusWidget->GetNode()->LocalPosition().y, 0});
    _doingLabel->SetActive(_mission.StartedAt.has_value());
    // A cool-down time left here would take precedence over the mission in UpdateTimerLabel.
    _availableAt = 0;
    UpdateTimerLabel();
}

void MissionFactionNode::SetCooltime(double availableAt) {
    _availableAt = availableAt;
    // Without a mission on display just the time is refreshed, with no noise, so repeated calls
    // during a cool-down do not flicker.
    if (_mission.Id.empty()) return ShowCooltime();
    _mission = {};
    TryChangeNoise([this] { ShowCooltime(); });
}

void MissionFactionNode::ShowCooltime() {
    _infoContainer->SetActive(true);
    _unknownContainer->SetActive(false);
    _doingLabel->SetActive(false);
    _infoesObject->SetActive(true);
    _hasntMissionLabel->GetNode()->SetActive(false);
    _infoLabel->SetText("-");
    _bonusWidget->GetNode()->SetActive(false);
    UpdateTimerLabel();
}

void MissionFactionNode::SetHasntMission(const std::string& text) {
    _mission = {};
    // Clearing the timer now keeps OnUpdate from rewriting the comment while the noise is still
    // running.
    _nextTimerUpdateAt = 0;
    _availableAt = 0;
    TryChangeNoise([this, text] {
        _infoContainer->SetActive(true);
        _unknownContainer->SetActive(false);
        _doingLabel->SetActive(false);
        _infoesObject->SetActive(false);
        _hasntMissionLabel->GetNode()->SetActive(true);
        _hasntMissionLabel->SetText(text);
        _commentLabel->SetText(std::string());
    });
}

void MissionFactionNode::SetUnknown() {
    _mission = {};
    _availableAt = 0;
    _nextTimerUpdateAt = 0;
    _infoContainer->SetActive(false);
    _unknownContainer->SetActive(true);
}

// The first content after MissionWidgetOpened is reset appears without noise. Later, a new change
// stops the running routine; if that one had not reached ChangeStep, its change is never applied
// and the latest one takes its place.
void MissionFactionNode::TryChangeNoise(std::function<void()> change) {
    if (!MissionWidgetOpened) {
        MissionWidgetOpened = true;
        return change();
    }
    _noise.Stop();
    _noise = StartRoutine(Noise(std::move(change)));
}

// The content fades from 1 to 1/8 in steps 0 to 7, is replaced at step 8 with alpha 0 so the
// switch is not seen, and rises to 7/8 by step 15. The last two steps leave it there, and the end
// sets it to 1.
Routine MissionFactionNode::Noise(std::function<void()> change) {
    for (int step = 0; step < NoiseSteps; ++step) {
        if (step == 0) {
            _noiseTexture->GetNode()->SetActive(true);
            _noiseTexture->SetAlpha(0);
            SoundManager::PostEvent(NoiseSoundEffect, GetNode());
            _contentWidget->SetAlpha(1);
        } else if (step < ChangeStep) {
            _contentWidget->SetAlpha(1 - step / 8.0f);
        } else if (step == ChangeStep) {
            change();
            _contentWidget->SetAlpha(0);
        } else if (step < 16) {
            _contentWidget->SetAlpha((step - 8) / 8.0f);
        }
        if (step >= FirstNoiseStep) {
            const int frame = step - FirstNoiseStep;
            // Two pictures, each also turned by 180 degrees, give a cycle of four different
            // frames.
            _noiseTexture->SetSprite(frame % 2 == 0 ? _noiseTexture1 : _noiseTexture2);
            _noiseTexture->GetNode()->SetLocalRotation(
                glm::angleAxis(glm::radians(frame % 4 >= 2 ? 180.0f : 0.0f), Vector3(0, 0, 1)));
            _noiseTexture->SetAlpha(NoiseAlpha(frame));
        }
        co_await Seconds(NoiseStepSeconds);
    }
    _noiseTexture->GetNode()->SetActive(false);
    _contentWidget->SetAlpha(1);
}

void MissionFactionNode::OnUpdate() {
    // Zero means that no update is due. The wake-up uses the local clock, while the remaining time
    // is worked out from the server's.
    if (_nextTimerUpdateAt > 0 && _nextTimerUpdateAt < Time::Now()) UpdateTimerLabel();
}

void MissionFactionNode::UpdateTimerLabel() {
    const double now = ServerNow();
    // Cleared first, so each early return below leaves the timer off: an ended cool-down, no
    // limit, a limit not yet running, or an expired one.
    _nextTimerUpdateAt = 0;
    const auto timed = [this](const std::string& line) {
        return L10N::T::Format("{0}\n[icon=icon_timer2:0.8] [{2}][size=20]{1}[-]", _commentText, line,
                               _commentSubColor);
    };
    double remaining = 0;
    if (_availableAt > 0) {
        if (now >= _availableAt) return _commentLabel->SetText(std::string());
        remaining = _availableAt - now;
        _commentLabel->SetText(L10N::T::Format("[icon=icon_timer2:0.8] [{2}][size=20]{0}[/size][-]\n{1}",
                                               _("다음 임무까지 남은 시간"),
                                               TimedeltaFormatter::Format(remaining, 2, "sec"), _commentSubColor));
    } else if (!_mission.TimeLimit) {
        return _commentLabel->SetText(_commentText);
    } else if (!_mission.StartedAt) {
        // Before the start the full limit is shown as a fixed text, as nothing counts down yet.
        return _commentLabel->SetText(timed(TimedeltaFormatter::Format(*_mission.TimeLimit, 2, "sec")));
    } else {
        remaining = *_mission.StartedAt + *_mission.TimeLimit - now;
        if (remaining < 0) return _commentLabel->SetText(timed(_("제한 시간 만료")));
        _commentLabel->SetText(timed(TimedeltaFormatter::Format(remaining, 2, "sec")));
    }
    // The next update comes when the smallest shown unit changes: with 125.3 seconds left and a
    // unit of 60, that is 5.3 seconds from now. The lower bound of 1 keeps fmod from dividing by
    // zero, and 0.05 avoids an immediate repeat when the remainder is about 0.
    const int unit = std::max(1, TimedeltaFormatter::CurrentMinUnit());
    _nextTimerUpdateAt = static_cast<float>(Time::Now() + std::max(0.05, std::fmod(remaining, unit)));
}

} // namespace Tarvish
