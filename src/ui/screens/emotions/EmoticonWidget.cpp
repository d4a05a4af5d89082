/*
 * Binds a cell to an emoticon or empties it. Set may be called again and again, as OnAwake adds a
 * single click handler that looks up the current _clicked.
 */
#include "ui/screens/emotions/EmoticonWidget.h"

#include "logic/social/emotions/Emotion.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(EmoticonWidget, _selectableWidget, _iconSprite, _notification);

namespace {
/// An empty socket only hints at its place.
constexpr float EmptyAlpha = 0.08f;
} // namespace

void EmoticonWidget::OnAwake() {
    _selectableWidget->Clicked.Add(this, [this] {
        if (_clicked) _clicked();
    });
}

void EmoticonWidget::Set(Logic::Social::Emoticon* emoticon, Callback<> clicked) {
    _key = emoticon ? emoticon->Key : std::string();
    // An empty cell drops the callback even if one was passed, so clicking it does nothing.
    _clicked = emoticon ? std::move(clicked) : Callback<>();
    // The icon and the badge are optional parts, so each is checked before use.
    if (_iconSprite) {
        _iconSprite->SetSpriteName(emoticon ? emoticon->UIIcon : EmptySprite);
        _iconSprite->SetAlpha(emoticon ? 1 : EmptyAlpha);
    }
    if (_notification) _notification->SetNotification(emoticon ? emoticon->GetNotification() : nullptr);
}

} // namespace Tarvish
