/*
 * Draws one slot of the ring and turns what the selector reports into a click, a right click or a
 * long press. A press starts a gauge when there is a count to show, and a press by ring key also
 * starts a routine that ends in the long press by itself. The queue badge and the description are
 * tied together: the description is the entry's count less the badge's, so the badge is set before
 * the text is worked out.
 */
#include "ui/screens/interaction/InteractionMenuWidget_PC.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/input/InputCommand.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/timers/Timer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/interaction/InteractionMenuPreset.h"
#include "ui/screens/interaction/InteractionMenuQueueWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget_PC, _presetActivator, _shortcut, _infoTooltipLabel, _iconColors, _queueLabel,
                 _bgNormal, _bgDisabled, _emptyAlpha, _longPressGauge, _pressGaugeWaitTime, _pressGaugeDuration);

void InteractionMenuWidget_PC::OnInit() {
    InteractionMenuWidgetBase::OnInit();
    if (_infoTooltipLabel) _infoTooltipLabel->SetText(L10N::T::_("모두 채집하면 본체가 사라집니다"));
}

void InteractionMenuWidget_PC::SetClick() {
    OnClick();
    StopPressGauge();
}

void InteractionMenuWidget_PC::SetRightClick() {
    OnRightClick();
    StopPressGauge();
}

void InteractionMenuWidget_PC::SetLongPress() {
    OnLongPress();
    StopPressGauge();
}

void InteractionMenuWidget_PC::SetHovered(bool hovered) {
    Selectable::SetHovered(hovered);
    // Listeners get the state that the widget reports after the base call, not the argument.
    OnHovered.Raise(IsHovered());
}

void InteractionMenuWidget_PC::UpdateUIPosition() {
    // An index past the last slot wraps round, so 8 takes the decorations of slot 2.
    if (_presetActivator && Index >= 0) _presetActivator->Activate(Index % MenuCount);
    UIUtility::UpdateAnchors(GetNode());
}

void InteractionMenuWidget_PC::RefreshIconTextureColor() {
    if (!IconTexture) return;
    // A warning borrows the disabled colour without changing the widget's real state.
    const auto state = IsWarning() ? State::Disabled : GetState();
    const auto index = static_cast<std::size_t>(state);
    const Color own = Data.Color();
    const bool idle = state == State::Normal || state == State::Hovered;
    // A white icon takes the colour of its state. A tinted one keeps its tint while normal or
    // hovered and gives it up otherwise. A state past the end of the list falls back to the icon's
    // own colour, which keeps the lookup in bounds.
    if (index < _iconColors.size() && (own == Colors::White || !idle))
        IconTexture->SetColor(_iconColors[index]);
    else
        IconTexture->SetColor(own);
}

void InteractionMenuWidget_PC::UpdateShortcut() {
    if (!_shortcut) return;
    const bool shown = !Empty && Index >= 0;
    // The caption sits on a key cap of its own.
    _shortcut->GetNode()->Parent()->SetActive(shown);
    if (!shown) return;
    // Relies on the ring commands being consecutive from RingMenu0: index 7 gives RingMenu0 + 1.
    const auto command = static_cast<InputCommand>(static_cast<int>(InputCommand::RingMenu0) + Index % MenuCount);
    _shortcut->SetText(InputSystem::GetKeyCaption(command));
}

void InteractionMenuWidget_PC::OnDisable() {
    InteractionMenuWidgetBase::OnDisable();
    if (_queueLabel) _queueLabel->SetCount(0, false);
    // A key still held when the entry goes away must not choose it afterwards.
    _keyPressBinder.Stop();
    StopPressGauge();
}

void InteractionMenuWidget_PC::SetPress(bool pressed, bool shortcut) {
    SetPressed(pressed);
    // An empty description means that nothing is left to choose, so there is no long press to show
    // progress for.
    if (pressed && !Description().empty())
        PlayPressGauge();
    else
        StopPressGauge();
    // The key routine belongs to ring keys alone; a press by pointer leaves it as it is.
    if (!shortcut) return;
    // Runs on press and release alike: a release before LongPressDuration cancels the long press,
    // and a new press waits the full time again.
    _keyPressBinder.Stop();
    if (pressed) _keyPressBinder = StartRoutine(KeyHold());
}

Routine InteractionMenuWidget_PC::KeyHold() {
    // With the default fields the gauge is full at this moment, 0.1 s of waiting plus 0.4 s of
    // filling. Change one of the three and the gauge no longer matches the key.
    co_await Seconds(LongPressDuration);
    SetLongPress();
}

void InteractionMenuWidget_PC::PlayPressGauge() {
    const auto now = static_cast<float>(Time::Now());
    // The timer starts in the future, which keeps the gauge hidden for short taps. Pressed at 10
    // s, it runs from 10.1 to 10.5 by default, and at 10.3 the gauge is half full.
    _pressTimer = std::make_shared<Logic::Timer::Timer>(now + _pressGaugeWaitTime,
                                                        now + _pressGaugeWaitTime + _pressGaugeDuration);
    OnUpdate();
}

void InteractionMenuWidget_PC::StopPressGauge() {
    _pressTimer = nullptr;
    if (_longPressGauge) _longPressGauge->GetNode()->SetActive(false);
}

void InteractionMenuWidget_PC::OnUpdate() {
    InteractionMenuWidgetBase::OnUpdate();
    if (!_pressTimer || !_longPressGauge) return;
    const float span = _pressTimer->Until - _pressTimer->Since;
    // Negative during the wait, which hides the gauge below. A span of zero counts as full instead
    // of being divided by.
    const float ratio = span > 0 ? (static_cast<float>(Time::Now()) - _pressTimer->Since) / span : 1;
    _longPressGauge->GetNode()->SetActive(ratio > 0);
    _longPressGauge->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void InteractionMenuWidget_PC::SetEmpty() {
    InteractionMenuWidgetBase::SetEmpty();
    if (_queueLabel) _queueLabel->SetCount(0, false);
    if (_background) _background->SetAlpha(_emptyAlpha);
}

void InteractionMenuWidget_PC::SetOverPlayer(bool over) {
    // Only a placeholder fades; an entry with an action stays visible over the player.
    if (!Empty) return;
    if (_background) _background->SetAlpha(over ? 0 : _emptyAlpha);
    if (_bgNormal) _bgNormal->SetActive(!over);
}

void InteractionMenuWidget_PC::SetWaringText(const std::string& text, bool emphasis) {
    InteractionMenuWidgetBase::SetWaringText(text, emphasis);
    if (_bgDisabled) _bgDisabled->SetActive(!text.empty());
    if (_bgNormal) _bgNormal->SetActive(text.empty());
}

// The key has to match first. After that an entry with a timer is judged by the timer's interrupt
// flag, and only one without a timer by its kind of action.
bool InteractionMenuWidget_PC::IsRunningNow() const {
    // Only a gathering or a sprinkling runs as one of a row: sowing, lighting a fire and the like, chosen last, do not
    // run on in a ring opened again.
    return InteractionSystem::CurrentMenu.IsEqualKey(Data) &&
           (Data.Timer ? !Data.Timer->IsInterrupt : InteractionMenuData::IsQueueableAction(Data.Action));
}

void InteractionMenuWidget_PC::SetReservedQueueList(const std::optional<QueueItems>& items) {
    if (!_queueLabel) return;
    // No list counts as zero. The badge goes first because UpdateDescription reads its count.
    _queueLabel->SetCount(items ? static_cast<int>(items->size()) : 0, IsRunningNow());
    UpdateDescription();
}

void InteractionMenuWidget_PC::OnSet() {
    if (_queueLabel) {
        const bool running = Data.Timer && !Data.Timer->IsStop;
        // Without a timer the current entry loses its badge. With a running timer an empty badge
        // is marked as running, while a count above zero is left for SetReservedQueueList to
        // manage.
        if (!Data.Timer && InteractionSystem::CurrentMenu.IsEqualKey(Data))
            _queueLabel->SetCount(0, false);
        else if (running && _queueLabel->Count == 0)
            _queueLabel->SetCount(0, true);
    }
    UpdateDescription();
}

void InteractionMenuWidget_PC::UpdateDescription() {
    // A count of 5 with 2 on the badge shows "3"; 2 with 2 shows nothing, which also keeps
    // SetPress from playing the gauge.
    const int left = Data.Count - (_queueLabel ? _queueLabel->Count : 0);
    SetDescription(left >= 1 ? std::to_string(left) : std::string());
}

} // namespace Tarvish
