/*
 * Fills one motion cell and passes its taps on. A single tap handler is hooked up on awake and
 * runs whatever callback the latest Set stored, so a cell can be refilled any number of times. Set
 * rewrites the text, colours, mark and badge together, and a null motion leaves the cell blank.
 */
#include "ui/screens/emotions/MotionWidget.h"

#include "logic/social/emotions/Emotion.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MotionWidget, _textLabel, _background, _selectableWidget, _notification, _byEquipment);

namespace {
constexpr float FadedAlpha = 0.3f;
}

void MotionWidget::OnAwake() {
    _selectableWidget->Clicked.Add(this, [this] {
        if (_clicked) _clicked();
    });
}

void MotionWidget::Set(Logic::Social::Motion* motion, Callback<> clicked) {
    _motion = motion;
    Color color = Colors::White;
    if (!motion) {
        _textLabel->SetText("");
        _textLabel->SetColor(color);
        _clicked = {};
        _background->SetAlpha(0);
        if (_byEquipment) _byEquipment->GetNode()->SetActive(false);
        if (_notification) _notification->SetNotification(nullptr);
        return;
    }
    const bool byEquipment = motion->IsEquipmentsMotion();
    if (motion->IsRare() || byEquipment) color = PresetColor::UIYellow;
    _textLabel->SetText(motion->Name);
    // Only the alpha changes, so a rare motion that is not available stays yellow; the equipment
    // mark below takes the same faded colour.
    if (!motion->Available()) color.a = FadedAlpha;
    _textLabel->SetColor(color);
    _clicked = std::move(clicked);
    _background->SetAlpha(motion->Available() && !byEquipment ? 1 : FadedAlpha);
    if (_byEquipment) {
        _byEquipment->GetNode()->SetActive(byEquipment);
        _byEquipment->SetColor(color);
    }
    if (_notification) _notification->SetNotification(byEquipment ? nullptr : motion->GetNotification());
}

} // namespace Tarvish
