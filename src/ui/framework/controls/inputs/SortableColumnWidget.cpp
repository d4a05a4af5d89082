/*
 * Colours a column header's label and arrows by its sort state, and keeps the arrows just right of
 * the text. A change of state, text or clickability redoes what depends on it: SetState the
 * colours, PlaceArrows the positions.
 */
#include "ui/framework/controls/inputs/SortableColumnWidget.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(SortableColumnBase, _label, _upSprite, _downSprite);

SortableColumnBase::StateColors SortableColumnBase::GetStateColor() const {
    return {Palette::Weak, Palette::Amber};
}

void SortableColumnBase::OnStart() {
    SetState(_state);
    PlaceArrows();
}

void SortableColumnBase::SetState(State state) {
    _state = state;
    const auto [normal, selected] = GetStateColor();
    _label->SetColor(_clickEnabled && state != State::None ? selected : normal);
    _upSprite->SetColor(state == State::Ascending ? selected : normal);
    _downSprite->SetColor(state == State::Descending ? selected : normal);
}

SortableColumnBase::State SortableColumnBase::NextState() {
    SetState(_state == State::Ascending ? State::Descending : State::Ascending);
    return _state;
}

void SortableColumnBase::SetText(const std::string& text) {
    _label->SetText(text);
    PlaceArrows();
}

void SortableColumnBase::SetClickEnabled(bool enabled) {
    _clickEnabled = enabled;
    UIExtension::Show(_upSprite, enabled);
    UIExtension::Show(_downSprite, enabled);
    // The label's colour depends on _clickEnabled too, so the same state is applied again.
    SetState(_state);
}

void SortableColumnBase::PlaceArrows() {
    constexpr float Gap = 10;
    for (Node* arrow : {_upSprite->GetNode(), _downSprite->GetNode()}) {
        Vector3 position = arrow->LocalPosition();
        // Measured from half the printed width: a text 80 wide puts both arrows at 50. Their y and
        // z stay.
        position.x = _label->PrintedSize().x / 2 + Gap;
        arrow->SetLocalPosition(position);
    }
}

} // namespace Tarvish
