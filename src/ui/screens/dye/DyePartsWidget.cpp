/*
 * Fills a pool of buttons from an item's colour channels and keeps one of them chosen. Set loads
 * and lays out the buttons, then ends in Select, which clicks also go through, so both raise
 * SelectPartChanged. SelectedPart is the state they share: OnLateUpdate reads it every frame to
 * mark the button and tint the icon, until Reset stops that.
 */
#include "ui/screens/dye/DyePartsWidget.h"

#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish {

namespace {

constexpr float ButtonMargin = 20;

} // namespace

DEFINE_COMPONENT(DyePartsWidget, _noData, _partsContainer, _partButtons, _iconTexture, _defaultColor, _blinkPeriod,
                 _selectColor1, _selectColor2);

// Runs from OnAwake and from Set, whichever comes first; the flag lets only the first call hook up
// the pool, so Set also works before the component wakes.
void DyePartsWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _partButtons.Init({this, [this](Node* button) {
                           button->Get<SelectableButton>()->Clicked.Add(this,
                                                                        [this, button] { OnButtonClicked(button); });
                       }});
}

void DyePartsWidget::Set(std::shared_ptr<const ItemData> item) {
    Init();
    _isVisibleParts = true;
    _noData->SetActive(false);
    _partsContainer->SetActive(true);
    _item = std::move(item);
    int firstDyeable = -1;
    _partButtons.BeginLoad();
    const ItemColor& colors = _item->Colors();
    for (int channel = 0; channel < colors.Count(); ++channel) {
        // A channel whose colour is Clear gets no button.
        if (colors.GetColor(channel, true) == Colors::Clear) continue;
        Node* node = _partButtons.GetNext();
        node->SetActive(true);
        auto* button = node->Get<SelectableButton>();
        button->SetText(std::to_string(channel + 1));
        const bool dyeable = _item->IsDyeable(channel);
        button->SetDisabled(!dyeable);
        if (dyeable && firstDyeable < 0) firstDyeable = channel;
        // Drops a choice left from the previous item if this one can't be dyed there, so that the
        // fallback below applies. With SelectedPart 0, channel 0 fixed and channel 1 dyeable, it
        // becomes -1 here and 1 after the loop.
        if (!dyeable && channel == SelectedPart) SelectedPart = -1;
    }
    _partButtons.EndLoad();
    LayOutButtons();
    if (SelectedPart == -1) SelectedPart = firstDyeable;
    Select(SelectedPart);
}

// Stacks the buttons downwards from the first, which stays in place, so repeated calls don't shift
// the column. Buttons 40 high land at 0, -60 and -120 from it; the step assumes equal heights.
void DyePartsWidget::LayOutButtons() {
    if (_partButtons.Count() == 0) return;
    const Vector3 first = _partButtons[0]->LocalPosition();
    for (int position = 0; position < _partButtons.Count(); ++position) {
        const float height = static_cast<float>(_partButtons.Get<UIWidget>(position)->Height());
        _partButtons[position]->SetLocalPosition(first - Vector3(0, position * (height + ButtonMargin), 0));
    }
}

void DyePartsWidget::Select(int index) {
    // The inner max keeps the upper bound from falling below 0 when there are no buttons, as
    // std::clamp requires. With three buttons, 5 becomes 2 and -1 becomes 0.
    SelectedPart = std::clamp(index, 0, std::max(0, ButtonCount() - 1));
    for (int position = 0; position < ButtonCount(); ++position)
        _partButtons.Get<SelectableButton>(position)->SetSelected(position == SelectedPart);
    // Raised even if the choice is the same, so listeners also hear of a new item from Set.
    SelectPartChanged.Raise();
}

void DyePartsWidget::Reset() {
    _noData->SetActive(true);
    _partsContainer->SetActive(false);
    _isVisibleParts = false;
    SelectedPart = 0;
}

void DyePartsWidget::OnButtonClicked(Node* button) {
    const int position = _partButtons.IndexOf(button);
    if (position >= 0) Select(position);
}

void DyePartsWidget::OnLateUpdate() {
    if (!_isVisibleParts || !_item) return;
    for (int position = 0; position < ButtonCount(); ++position)
        _partButtons.Get<SelectableButton>(position)->SetSelected(position == SelectedPart);
    // Brings the sine from -1..1 to 0..1. At one blink a second, mix is 1 at 0.25 s, giving
    // _selectColor2, and 0 at 0.75 s, giving _selectColor1.
    const float mix =
        (std::sin(2 * std::numbers::pi_v<float> * _blinkPeriod * static_cast<float>(Time::Now())) + 1) / 2;
    const Color blink{_selectColor1.r + (_selectColor2.r - _selectColor1.r) * mix,
                      _selectColor1.g + (_selectColor2.g - _selectColor1.g) * mix,
                      _selectColor1.b + (_selectColor2.b - _selectColor1.b) * mix,
                      _selectColor1.a + (_selectColor2.a - _selectColor1.a) * mix};
    const int count = _item->Colors().Count();
    std::array<Color, 3> tints;
    // The icon takes three tints whatever the item has; channels past its count blink along with
    // the chosen one.
    for (int channel = 0; channel < 3; ++channel)
        tints[channel] = channel >= count || channel == SelectedPart ? blink : _defaultColor;
    _iconTexture->SetIcon(_item->Icon.Main, ItemColor(tints[0], tints[1], tints[2]));
}

} // namespace Tarvish
