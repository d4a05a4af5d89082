/*
 * Lays out a header with a body that folds away beneath it. Init must run before SetExpand,
 * because it measures the header height that every later height is built on. A click on the header
 * only raises OnExpandChanged, and the page changes once its holder calls SetExpand.
 */
#include "ui/screens/inventory/ItemContextBase.h"

#include "ui/framework/effects/AnimationWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenRotation.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemContextBase, _header, _body, _headerText, _expandButton);

void ItemContextBase::Init() {
    // A second call returns at once, so the click handler is not added twice.
    if (std::exchange(_initialized, true)) return;
    _headerHeight = _header->Height();
    PointerEvents::Get(_header->GetNode())->Clicked.Add(this, [this](Node*) { OnExpandChanged.Raise(this); });
}

int ItemContextBase::GetContextHeight(bool show) const {
    return show ? _body->Height() : 0;
}

void ItemContextBase::SetExpand(bool expand, bool instant) {
    IsExpanded = expand;
    // With a header of 40 and a body of 120, the page is 160 high when open and 40 when folded.
    SetHeight(_headerHeight + GetContextHeight(expand));
    // The body is activated before the fade starts, since an inactive one would not be seen fading
    // in.
    if (expand) _body->GetNode()->SetActive(true);
    const float degrees = expand ? 0 : CollapsedArrowDegrees;
    if (instant) {
        _body->GetNode()->SetActive(expand);
        _body->SetAlpha(expand ? 1 : 0);
        if (_expandButton) _expandButton->SetLocalRotation(FromEuler({0, 0, degrees}));
        return;
    }
    if (auto* fade = AnimationWidget::Get(_body->GetNode(), ToggleSeconds, 0, true)) fade->SetAlpha(expand ? 1 : 0);
    if (_expandButton) TweenRotation::Begin(_expandButton.Get(), ToggleSeconds, Vector3(0, 0, degrees));
}

std::string ItemContextBase::HeaderText() const {
    return _headerText ? _headerText->GetText() : std::string();
}

void ItemContextBase::SetHeaderText(const std::string& text) {
    if (_headerText) _headerText->SetText(text);
}

int ItemContextBase::HeaderTextWidth() const {
    // Rounded up, so that a printed width of 50.2 reserves 51 and the text is not cut short.
    return _headerText ? static_cast<int>(std::ceil(_headerText->PrintedSize().x)) : 0;
}

} // namespace Tarvish
