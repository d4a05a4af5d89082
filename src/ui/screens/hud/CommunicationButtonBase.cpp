/*
 * Passes clicks and long presses from the inner Selectable to the callbacks given through
 * Initailize, and runs the countdown on the radial overlay. OnAwake subscribes the virtual
 * OnClick, so the PC's button gets its own version, which switches its state before the callback
 * runs.
 */
#include "ui/screens/hud/CommunicationButtonBase.h"

#include "engine/base/Time.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CommunicationButtonBase, _button, _sprite, _fill);
DEFINE_COMPONENT(CommunicationButton);
DEFINE_COMPONENT(CommunicationButton_PC, _toggleOnColor);

void CommunicationButtonBase::OnAwake() {
    _button->Clicked.Add(this, &CommunicationButtonBase::OnClick);
    _button->LongPressed.Add(this, &CommunicationButtonBase::OnLongPress);
    if (_fill) _fill->GetNode()->SetActive(false);
}

void CommunicationButtonBase::Initailize(Callback<> clicked, Callback<> longTouched) {
    _clicked = std::move(clicked);
    _longTouched = std::move(longTouched);
}

void CommunicationButtonBase::Set(std::string_view spriteName) {
    _sprite->SetSpriteName(spriteName);
    UIUtility::ResizeToSquare(*_sprite);
}

void CommunicationButtonBase::OnClick() {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    if (_clicked) _clicked();
}

void CommunicationButtonBase::OnLongPress() {
    if (_longTouched) _longTouched();
}

void CommunicationButtonBase::StartFillAmount(float time, std::function<bool()> checkFunc, Callback<> callback) {
    StartRoutine(Countdown(time, std::move(checkFunc), std::move(callback)));
}

// The arguments are taken by value because the routine outlives the call that started it, and they
// must last across each wait for the next frame. Without an overlay the callback runs without
// waiting, whatever the time.
Routine CommunicationButtonBase::Countdown(float time, std::function<bool()> checkFunc, Callback<> callback) {
    if (!_fill) {
        if (callback) callback();
        co_return;
    }
    _fill->GetNode()->SetActive(true);
    const double begin = Time::Now();
    while (true) {
        const double elapsed = Time::Now() - begin;
        // Falls from 1 to 0: with a time of 10, the ratio is 0.75 after 2.5 seconds. A time of
        // zero or less gives 0 on the first pass, which avoids the division and ends the
        // countdown.
        const float ratio = 1 - std::min(1.0f, time > 0 ? static_cast<float>(elapsed / time) : 1.0f);
        _fill->SetFillAmount(ratio);
        const bool goOn = !checkFunc || checkFunc();
        if (ratio <= 0 || !goOn || !_fill->GetNode()->IsActiveSelf()) break;
        co_await NextFrame();
    }
    if (callback) callback();
    _fill->GetNode()->SetActive(false);
}

void CommunicationButton_PC::OnClick() {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    ToggleOn(!ToggleOn());
    if (_clicked) _clicked();
}

void CommunicationButton_PC::ToggleOn(bool on) {
    if (on == _toggleOnPc) return;
    _toggleOnPc = on;
    _sprite->SetColor(on ? _toggleOnColor : Colors::White);
}

} // namespace Tarvish
