/*
 * Edits a local copy of the admitted groups and sends it once, when the popup hides, if something
 * was touched. An optional list holds the state: no value means closed, a list means open to the
 * groups in it. The switch and the tick boxes change that list and raise a shared changed flag,
 * while a second list remembers the last ticks so that closing and reopening brings them back. Set
 * is to be called before showing, as OnShow takes the switch's position from the list.
 */
#include "ui/screens/social/PersonalRegionAdmissionPopup.h"

#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/screens/settings/controls/CheckBoxWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PersonalRegionAdmissionPopup, _toggleButton, _notAllowed, _allowed, _nodes);

namespace {

// Returns the untranslated key, which OnAwake translates when it sets the label. The default case
// covers Other.
const char* CategoryText(Shared::Estate::LicenseCategory category) {
    using enum Shared::Estate::LicenseCategory;
    switch (category) {
    case Friend: return L10N::T::N_("친구");
    case Clan: return L10N::T::N_("부족원");
    default: return L10N::T::N_("그 외 개척자");
    }
}

// Null when the row is null, has no such descendant or the descendant carries no CheckBoxWidget;
// callers then skip the box.
CheckBoxWidget* BoxOf(Node* row) {
    Node* box = row ? row->FindDescendant("CheckBox") : nullptr;
    return box ? box->Get<CheckBoxWidget>() : nullptr;
}

} // namespace

void PersonalRegionAdmissionPopup::OnAwake() {
    TooltipBase::OnAwake();
    _toggleButton->ValueRatioChanged.Add(this, &PersonalRegionAdmissionPopup::ApplyRatio);
    _toggleButton->ValueChanged.Add(this, &PersonalRegionAdmissionPopup::OnSwitched);
    _nodes.Init();
    _nodes.BeginLoad();
    // Rows are made in the order of Offered, on which FillData relies when it pairs row and
    // category by index.
    for (std::size_t index = 0; index < Offered.size(); ++index) {
        Node* row = _nodes.GetNext();
        const Category category = Offered[index];
        if (Node* label = row->FindDescendant("Label"))
            label->Get<UILabel>()->SetText(L10N::T::_(CategoryText(category)));
        if (CheckBoxWidget* box = BoxOf(row))
            box->ValueChanged.Add(this, [this, category](bool ticked) { OnTicked(category, ticked); });
        // The line separates a row from the next, so the last of the three rows has none.
        if (Node* line = row->FindDescendant("Seperator")) line->SetActive(index + 1 < Offered.size());
    }
    _nodes.EndLoad();
    // The rows stack downwards from the template's place, without margin.
    float y = _nodes.BaseObject->LocalPosition().y;
    // Each row takes the running height and lowers it by its own: from 0, with rows 60 high, they
    // stand at 0, -60 and -120. Only y changes.
    for (Node* row : _nodes) {
        Vector3 position = row->LocalPosition();
        position.y = y;
        row->SetLocalPosition(position);
        y -= static_cast<float>(row->Get<UIWidget>()->Height());
    }
}

// An empty list closes the island and also forgets the remembered ticks, so switching it open
// afterwards starts with no box ticked.
void PersonalRegionAdmissionPopup::Set(const std::vector<Category>& categories) {
    if (categories.empty()) {
        _categories.reset();
        _prevCategories.clear();
    } else {
        _categories = categories;
        _prevCategories = categories;
    }
}

void PersonalRegionAdmissionPopup::OnShow() {
    TooltipBase::OnShow();
    const float ratio = _categories ? 1.0f : 0.0f;
    _toggleButton->Set(ratio, false, false);
    // Called directly so that the two panes match the switch from the first moment, without
    // relying on the slider to report the value just set.
    ApplyRatio(ratio);
}

void PersonalRegionAdmissionPopup::FillData() {
    for (std::size_t index = 0; index < Offered.size() && index < static_cast<std::size_t>(_nodes.Count()); ++index) {
        // While the island is closed no box is ticked, even though the earlier ticks are still
        // remembered.
        const bool ticked = _categories && std::ranges::count(*_categories, Offered[index]) > 0;
        if (CheckBoxWidget* box = BoxOf(_nodes[static_cast<int>(index)])) box->SetValue(ticked, false);
    }
}

// Cross-fades the two panes as the switch moves: at 0.25 the closed one has alpha 0.75 and the
// open one 0.25, both active. At either end the pane with alpha 0 is deactivated.
void PersonalRegionAdmissionPopup::ApplyRatio(float ratio) {
    _notAllowed->GetNode()->SetActive(ratio < 1);
    _notAllowed->SetAlpha(1 - ratio);
    _allowed->GetNode()->SetActive(ratio > 0);
    _allowed->SetAlpha(ratio);
}

// Opening restores the last ticks; closing drops only the current list. With friends and tribe
// ticked, closing and opening again ticks both.
void PersonalRegionAdmissionPopup::OnSwitched(bool open) {
    if (open)
        _categories = _prevCategories;
    else
        _categories.reset();
    FillData();
    _changed = true;
}

void PersonalRegionAdmissionPopup::OnTicked(Category category, bool ticked) {
    if (!_categories) return;
    const bool has = std::ranges::count(*_categories, category) > 0;
    // A tick that matches the list already changes nothing. This keeps duplicates out and leaves
    // the changed flag alone when a box merely repeats its state.
    if (ticked == has) return;
    if (ticked)
        _categories->push_back(category);
    else
        std::erase(*_categories, category);
    _prevCategories = *_categories;
    _changed = true;
}

void PersonalRegionAdmissionPopup::OnHide() {
    TooltipBase::OnHide();
    // Nothing is sent if nothing was touched. The exchange lowers the flag at the same time, so a
    // later showing without a change sends nothing either.
    if (!std::exchange(_changed, false)) return;
    // A closed island is sent with no list at all. The popup is gone by the answer, but a change the server never
    // heard is told.
    Connections::Frontend()
        .Send(Messages::SetPersonalRegionAdmission{.AdmissionCategories = _categories})
        .Awaited(Forever());
}

} // namespace Tarvish
