/*
 * Turns the data of one interaction into what a ring entry shows. Set stores the data, has LookOf
 * choose the time, dimming, warning and info, and passes these to the text setters; SetEmpty
 * undoes this for a slot without an interaction. Afterwards the time can change in two ways:
 * OnUpdate counts down a running timer, or FollowDuration listens to the gathering record. Both
 * compare against Data, so an entry that has been filled again ignores its former source.
 */
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

#include "actors/structures/Artifact.h"
#include "core/enums/Enums.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/gathering/GatheringData.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/timers/Timer.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/hud/gauges/ProgressGauge.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidgetBase, IconTexture, _progressGauge, TextWidget, _nameLabel, _nameNarrowWidth,
                 _twoLineRise, _twoLineIconScale, _background, _description, _timeLabel, _infoLabel, _alphaDisabled,
                 _criticalImageName);

namespace {

using Interaction = InteractionData::Interaction;

constexpr const char* NoToolText = "[icon=img_notool]";
constexpr const char* NoWarpText = "[icon=img_warpnono]";
/// Under this many seconds a time shows its tenths.
constexpr float TenthsBelow = 10;
constexpr float TextFadeSeconds = 0.2f;

// What LookOf decides and Set passes on. The defaults show nothing: a Duration of -1 hides the
// time, and empty texts hide their labels.
struct Look {
    float Duration = -1;
    bool Dimmed = false;
    std::string Warning;
    std::string Info;
    bool Emphasis = false;
};

/// A structure is remodelled by its blueprint, which the player must know: the entry of one that the player has not
/// learnt stands dimmed, as its action asks for the skill instead.
bool RemodelAvailable(const InteractionObject* target) {
    // Without a target, an artifact on it or a blueprint for that artifact, remodelling counts as
    // unavailable too.
    const Artifact* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr;
    const Building::Blueprint* blueprint = artifact ? RecipeSystem::GetBlueprint(artifact->BlueprintId) : nullptr;
    return blueprint && blueprint->Available;
}

int BalloonTickets() {
    const auto* costs = Yaml::CostsYaml::Instance();
    if (!costs || costs->BalloonTicket.VoucherId.empty()) return 0;
    return WalletExtension::GetVoucherCount(InventorySystem::Wallet(), costs->BalloonTicket.VoucherId);
}

/// How an entry shows its state: by the first case that matches.
Look LookOf(const InteractionMenuData& data, const InteractionObject* target, const std::string& criticalImage) {
    Look look{.Duration = data.Duration};
    // A gathering record settles the look alone; the action is not looked at. An unavailable
    // gathering is always dimmed, but shows the missing tool sign only if it requires tools.
    if (const auto& gathering = data.GatheringData) {
        look.Duration = gathering->Duration;
        look.Dimmed = !gathering->IsAvailableForGathering();
        if (look.Dimmed && !gathering->RequiredTools.empty()) look.Warning = NoToolText;
        if (gathering->IsCritical) {
            look.Info = L10N::T::Format("[icon={0}]", criticalImage);
            look.Emphasis = gathering->Amount == 1;
        }
        return look;
    }
    switch (data.Action) {
    case Interaction::Warp:
        if (data.Disabled) look = {.Duration = data.Duration, .Dimmed = true, .Warning = NoWarpText};
        break;
    case Interaction::RideBalloon:
        if (const int tickets = BalloonTickets(); tickets >= 1) {
            // A count of one or more means that BalloonTickets found the costs, so the instance
            // needs no check here.
            const auto* costs = Yaml::CostsYaml::Instance();
            look.Dimmed = true;
            look.Info = L10N::T::Format(
                "{0} {1}", Yaml::Vouchers::GetOrEmpty(costs->BalloonTicket.VoucherId).GetIconText(), tickets);
        }
        break;
    case Interaction::RemodelArtifact:
        if (!RemodelAvailable(target)) look = {.Duration = data.Duration, .Dimmed = true, .Warning = NoToolText};
        break;
    case Interaction::ExtendFloor:
        if (data.Disabled) look = {.Duration = data.Duration, .Dimmed = true, .Warning = NoToolText};
        break;
    default: break;
    }
    return look;
}

} // namespace

void InteractionMenuWidgetBase::OnInit() {
    SetClickSound(UISound::ClickType::InteractionMenuDefault);
}

void InteractionMenuWidgetBase::FitName() {
    UILabel& label = *_nameLabel;
    if (_nameNarrowWidth <= 0) return;
    // The template's width must be read before the first narrowing; later the label may report the
    // narrow width instead.
    if (_nameWidth == 0) _nameWidth = label.Width();
    // Below the icon the hex narrows. A name that keeps nearly its size there, on the lines it may take, stands
    // inside it, so a level after a name goes to a line of its own; a longer one takes the whole width.
    label.SetWidth(_nameNarrowWidth);
    // Shrinking below seven eighths gives the full width back. At a font size of 24, a name that
    // fits at 21 stays narrow (168 against 168), while one that needs 20 goes wide (160 against
    // 168).
    if (label.FinalFontSize() * 8 < label.GetFontSize() * 7) label.SetWidth(_nameWidth);
    const bool twoLines = label.PrintedSize().y > label.FinalFontSize() * 1.5f;
    // Raised, a second line still meets the hex's slanting sides: it keeps to the narrow width as long as the name
    // keeps three quarters of its size there.
    if (twoLines && _twoLineRise > 0) {
        // This matters for names the first test widened that still take two lines. At size 24, a
        // name that needs 19 was widened (152 against 168) but stays narrow now, as 19 * 4 = 76 is
        // not below 72.
        label.SetWidth(_nameNarrowWidth);
        if (label.FinalFontSize() * 4 < label.GetFontSize() * 3) label.SetWidth(_nameWidth);
    }
    RaiseNameAndIcon(twoLines ? _twoLineRise : 0);
    IconTexture->GetNode()->SetLocalScale(twoLines ? Vector3(_twoLineIconScale, _twoLineIconScale, 1)
                                                   : Vector3(1, 1, 1));
}

void InteractionMenuWidgetBase::RaiseNameAndIcon(int rise) {
    // Only the difference from the present rise is applied, so refilling an entry does not add up:
    // from 0 to 6 moves by 6, 6 again by nothing, and back to 0 by -6. Both anchors move alike,
    // which keeps the height.
    const int by = rise - std::exchange(_raised, rise);
    if (by == 0) return;
    for (UIRect* rect : {static_cast<UIRect*>(_nameLabel.Get()), static_cast<UIRect*>(IconTexture.Get())}) {
        rect->BottomAnchor.Absolute += by;
        rect->TopAnchor.Absolute += by;
        rect->ResetAnchors();
    }
}

void InteractionMenuWidgetBase::Set(const InteractionMenuData& data, const InteractionObject* target) {
    // An entry that was a placeholder was disabled and had its icon and name switched off; Set
    // reverses all three.
    SetDisabled(false);
    Data = data;
    Valid = true;
    Empty = false;
    MenuSize = InteractionData::InteractionMenuPriority::GetAttribute(data.Action).Type;
    IconTexture->GetNode()->SetActive(true);
    IconTexture->SetSprite(data.Icon().Main, ItemIcon::Unknown);
    IconTexture->SetColor(data.Color());
    _nameLabel->GetNode()->SetActive(true);
    _nameLabel->SetText(data.Name());
    // The fit measures the printed text, so it has to follow SetText.
    FitName();
    SetDescription(data.Count >= 1 ? std::to_string(data.Count) : std::string());
    const Look look = LookOf(data, target, _criticalImageName);
    SetDurationText(look.Duration);
    SetInfoText(look.Info, look.Emphasis);
    SetWaringText(look.Warning, false);
    // IsWarning reads Data and the flag that SetWaringText has just stored, so the background
    // comes after both.
    if (_background) _background->SetAlpha(look.Dimmed || IsWarning() ? _alphaDisabled : 1);
    // A running timer counts its time down, unless its record keeps the duration up to date.
    const bool runs = data.Timer && !data.Timer->IsStop;
    _syncedTimer = runs && NeedSyncTimeLabel(*data.Timer) ? data.Timer : nullptr;
    if (runs && !_syncedTimer && data.GatheringData) FollowDuration(data.GatheringData);
    // The gauge follows any running timer, including one whose time label is not counted down
    // here. Passing null releases the timer of the entry's previous data.
    if (_progressGauge) {
        if (runs)
            _progressGauge->Play(data.Timer);
        else
            _progressGauge->SetTimer(nullptr);
    }
    OnSet();
}

AnimationWidget* InteractionMenuWidgetBase::PositionTweener() {
    if (!_positionTweener) _positionTweener = GetNode()->GetOrAdd<AnimationWidget>();
    return _positionTweener.Get();
}

// The press colour is refreshed first, as the early return below skips everything but a change of
// selection. An inactive entry gets its text alpha directly, and a leftover fade is switched off
// so that it cannot overwrite that value later.
void InteractionMenuWidgetBase::OnRefresh(State state) {
    SelectableWidget::OnRefresh(state);
    RefreshIconTextureColor();
    if (!Changes().Selected || !TextWidget) return;
    const float alpha = IsSelected() ? 0 : 1;
    if (GetNode()->IsActive()) {
        TweenAlpha::Begin(TextWidget->GetNode(), TextFadeSeconds, alpha);
        return;
    }
    if (auto* tween = TextWidget->GetNode()->Get<TweenAlpha>()) tween->SetEnabled(false);
    TextWidget->SetAlpha(alpha);
}

void InteractionMenuWidgetBase::RefreshIconTextureColor() {
    if (Changes().Pressed && IconTexture) IconTexture->SetColor(IsPressed() ? PresetColor::UIYellow : Data.Color());
}

void InteractionMenuWidgetBase::FollowDuration(const std::shared_ptr<GatheringData>& gathering) {
    // The handler is stored in the record itself. Capturing the shared pointer would make the
    // record keep itself alive.
    const std::weak_ptr<GatheringData> followed = gathering;
    gathering->DurationChanged.Add(this, [this, followed](float seconds) {
        // An entry filled again since follows another record.
        if (followed.lock() == Data.GatheringData) SetDurationText(seconds);
    });
}

void InteractionMenuWidgetBase::OnUpdate() {
    if (!_syncedTimer) return;
    if (_syncedTimer->IsStop || Data.Timer != _syncedTimer) {
        _syncedTimer = nullptr;
        if (_timeLabel) _timeLabel->SetText("");
        return;
    }
    // A negative time would hide the label, so an overdue timer is held at 0, which GetTimeString
    // shows as a dash.
    SetDurationText(std::max(_syncedTimer->Remain(), 0.0f));
}

void InteractionMenuWidgetBase::SetEmpty() {
    // Clearing Data also cuts off a followed record: its handler compares the record with the null
    // one here and leaves the time alone.
    Data = {};
    Valid = false;
    Empty = true;
    MenuSize = InteractionData::MenuType::Normal;
    _syncedTimer = nullptr;
    if (_progressGauge) _progressGauge->SetTimer(nullptr);
    IconTexture->GetNode()->SetActive(false);
    _nameLabel->GetNode()->SetActive(false);
    SetDescription("");
    SetDurationText(-1);
    SetInfoText("", false);
    SetWaringText("", false);
    SetDisabled(true);
}

void InteractionMenuWidgetBase::SetDescription(const std::string& text) {
    _descriptionText = text;
    if (!_description) return;
    _description->GetNode()->SetActive(!text.empty());
    _description->SetText(text);
}

void InteractionMenuWidgetBase::SetDurationText(float seconds) {
    if (!_timeLabel) return;
    const auto text = GetDurationText(seconds);
    _timeLabel->GetNode()->SetActive(text.has_value());
    // During a countdown this runs on every update, while the text changes once a tenth or once a
    // second; the label is set only when it differs.
    if (text && *text != _shownTime) _timeLabel->SetText(*text);
    _shownTime = text.value_or("");
}

void InteractionMenuWidgetBase::SetInfoText(const std::string& text, bool emphasis) {
    if (!_infoLabel) return;
    _infoLabel->GetNode()->SetActive(!text.empty());
    if (text.empty()) return;
    _infoLabel->SetText(text);
    // A pulse stopped midway may have left the label faint.
    _infoLabel->SetAlpha(1);
    // An emphasised text pulses by its own tweens.
    for (auto* tween : _infoLabel->GetNode()->GetAll<Tween>()) tween->SetEnabled(emphasis);
}

// The base only remembers that there is a warning; showing the text and its emphasis is left to
// overrides.
void InteractionMenuWidgetBase::SetWaringText(const std::string& text, bool) {
    _warning = !text.empty();
}

void InteractionMenuWidgetBase::RemoveFirstQueue() {
    InteractionSystem::Instance()->ReservationQueue().RemoveFirst(Data.Action, Data.Id);
}

std::optional<std::string> InteractionMenuWidgetBase::GetDurationText(float seconds) {
    if (seconds < 0) return std::nullopt;
    // 3.21 becomes ceil(32.1) * 0.1 = 3.3. 9.95 rounds up to 10, so GetTimeString no longer writes
    // it with tenths.
    if (seconds < TenthsBelow) return GetTimeString(std::ceil(seconds * 10) * 0.1f);
    return GetTimeString(std::ceil(seconds));
}

std::string InteractionMenuWidgetBase::GetTimeString(float seconds) {
    if (seconds < 0) return {};
    if (seconds == 0) return L10N::T::_("-초");
    if (seconds < TenthsBelow) return L10N::T::_("{0:n1}초", seconds);
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

bool InteractionMenuWidgetBase::NeedSyncTimeLabel(const Logic::Timer::Timer& timer) {
    // A timer without a subject, or with one that names no interaction, is counted down.
    if (!timer.Subject) return true;
    const auto code = TryEnum<Interaction>(*timer.Subject);
    return !code || (*code != Interaction::Collect && *code != Interaction::Sprinkle);
}

bool InteractionMenuWidgetBase::IsOnLeft() const {
    // The angle must lie between 0 and two pi: pi is left, but minus pi would count as right.
    // Straight up and straight down count as right too.
    return MenuRadian > std::numbers::pi_v<float> / 2 && MenuRadian < 3 * std::numbers::pi_v<float> / 2;
}

} // namespace Tarvish
