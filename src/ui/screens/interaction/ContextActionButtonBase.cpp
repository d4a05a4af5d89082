/*
 * Draws one action button and turns pointer input into events for the row that owns it. Show
 * stores the menu through Set, SetCooltime stores a time span, and UpdateRoutine, run once a
 * frame, turns that span into a fill until it ends. Looks go through the virtual SetButtonState,
 * which the PC class extends with its own colours and sprites. Hide clears the shown flag at once,
 * though the node may stay active until its fade is over.
 */
#include "ui/screens/interaction/ContextActionButtonBase.h"

#include "core/text/LocalizeSystem.h"
#include "net/Connections.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ContextActionButtonBase, _text, _icon, _cooltime);
DEFINE_COMPONENT(ContextActionButton);
DEFINE_COMPONENT(ContextActionButton_PC, _shortcut, _bg, _line, _colorOverlay, _cooltimeTextColor, _cooltimeLineColor,
                 _cooltimeIconColor, _normalBGName, _cooltimeBGName, _tweenCooltimeEffect, _cooltimeEffect);

namespace {

constexpr Color Pressed{1, 0xd8 / 255.0f, 0x5b / 255.0f, 1};

} // namespace

void ContextActionButtonBase::OnAwake() {
    SelectableWidget::OnAwake();
    _hideTweener = GetNode()->Get<TweenAlpha>();
    // It wakes when it is first shown, so it leaves its node as it is: the row keeps hidden buttons switched off.
    SetButtonState(State::Normal);
}

void ContextActionButtonBase::Show(const InteractionMenuData& menu) {
    // Compared before Set overwrites Menu. A shown button that keeps its action takes the new data
    // without fading in again.
    const bool same = _isShow && Menu.Action == menu.Action;
    Set(menu);
    if (same) return;
    _isShow = true;
    GetNode()->SetActive(true);
    if (_hideTweener) {
        // A Hide still fading out has left a callback that switches the node off. Unless it is
        // cleared, the fade-in would end by hiding the button.
        _hideTweener->SetOnFinished({});
        _hideTweener->ResetToBeginning();
        _hideTweener->PlayForward();
    }
}

void ContextActionButtonBase::Hide() {
    if (!std::exchange(_isShow, false)) return;
    if (!_hideTweener) return GetNode()->SetActive(false);
    _hideTweener->SetOnFinished({this, [this] { GetNode()->SetActive(false); }});
    _hideTweener->PlayReverse();
}

void ContextActionButtonBase::Set(const InteractionMenuData& menu) {
    Menu = menu;
    const std::string key = "#context_action_desc_" + std::string(EnumName(menu.Action));
    Description = LocalizeSystem::Get(key);
    const std::string icon = menu.Icon().Main;
    const bool hasIcon = !icon.empty() && icon != ItemIcon::Unknown;
    _icon->GetNode()->SetActive(hasIcon);
    _text->GetNode()->SetActive(!hasIcon);
    if (hasIcon)
        _icon->SetSprite(icon, ItemIcon::Unknown);
    else
        _text->SetText(menu.Name());
    SetButtonState(State::Normal);
}

// Runs UpdateRoutine at once, so fill and state are right without waiting for the next frame. An
// end of 0 stops the updates and leaves the fill full.
void ContextActionButtonBase::SetCooltime(double since, double until) {
    _since = since;
    _until = until;
    if (until > 0)
        UpdateRoutine();
    else
        _cooltime->SetFillAmount(1);
}

void ContextActionButtonBase::UpdateRoutine() {
    if (_until <= 0) return;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The floor keeps the division valid when start and end are equal. For a span from 100 to 110,
    // a time of 104 gives a fill of 0.4; at 110 the ratio is 1 and the cool-down ends.
    const double span = std::max(_until - _since, 1e-6);
    const float ratio = static_cast<float>(std::clamp((now - _since) / span, 0.0, 1.0));
    _cooltime->SetFillAmount(ratio);
    if (ratio < 1) return SetButtonState(State::Cooltime);
    // Cleared before the event, so the end is reported once and listeners find the button back in
    // Normal.
    _since = _until = 0;
    SetButtonState(State::Normal);
    CooltimeEnded.Raise();
}

void ContextActionButtonBase::SetButtonState(State state) {
    _state = state;
    const Color tint = state == State::Pressed ? Pressed : Menu.Color();
    // Cooltime changes no colour here: an override may set its own, and the next Normal brings the
    // menu's colour back.
    if (state == State::Normal || state == State::Pressed) {
        _icon->SetColor(tint);
        _text->SetColor(tint);
        _cooltime->SetColor(state == State::Pressed ? Pressed : Colors::White);
    }
}

void ContextActionButtonBase::OnPress(bool pressed) {
    SelectableWidget::OnPress(pressed);
    if (!_isShow) return;
    // A release sets Normal even during a cool-down; the next UpdateRoutine puts Cooltime back.
    SetButtonState(pressed ? State::Pressed : State::Normal);
    PressedButton.Raise(*this, pressed);
}

void ContextActionButtonBase::OnClick() {
    if (!_isShow) return;
    UISound::PlayClick(UISound::ClickType::ActionButtonDefault);
    ClickedButton.Raise(*this);
}

void ContextActionButtonBase::OnHover(bool hovered) {
    SelectableWidget::OnHover(hovered);
    HoveredButton.Raise(*this, hovered);
}

void ContextActionButton_PC::OnAwake() {
    // Read before the base OnAwake, whose SetButtonState call lands in this class's override and
    // paints the line with _lineColor.
    if (_line) _lineColor = _line->GetColor();
    if (_cooltimeEffect) _cooltimeEffect->SetActive(false);
    CooltimeEnded.Add(this, &ContextActionButton_PC::PlayCooltimeEnded);
    ContextActionButtonBase::OnAwake();
}

void ContextActionButton_PC::SetButtonState(State state) {
    ContextActionButtonBase::SetButtonState(state);
    const bool cooling = state == State::Cooltime;
    if (_bg && !_normalBGName.empty())
        _bg->SetSprite(cooling && !_cooltimeBGName.empty() ? _cooltimeBGName : _normalBGName);
    _cooltime->GetNode()->SetActive(cooling);
    if (!cooling) {
        if (_line) _line->SetColor(_lineColor);
        if (_colorOverlay) _colorOverlay->GetNode()->SetActive(true);
        return;
    }
    _text->SetColor(_cooltimeTextColor);
    _icon->SetColor(_cooltimeIconColor);
    if (_line) _line->SetColor(_cooltimeLineColor);
    if (_colorOverlay) _colorOverlay->GetNode()->SetActive(false);
}

void ContextActionButton_PC::PlayCooltimeEnded() {
    if (!_cooltimeEffect) return;
    _cooltimeEffect->SetActive(true);
    if (!_tweenCooltimeEffect) return;
    _tweenCooltimeEffect->ResetToBeginning();
    _tweenCooltimeEffect->Play({this, [this] { _cooltimeEffect->SetActive(false); }});
}

void ContextActionButton_PC::SetShortcut(const std::string& caption) {
    _shortcut->SetText(caption);
    if (Node* key = _shortcut->GetNode()->Parent()) key->SetActive(!caption.empty());
}

} // namespace Tarvish
