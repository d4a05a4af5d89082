/*
 * Lets the player pick up to a set number of rows and reports the picks on confirm. Callers'
 * settings, the defaults and the running selection share one arguments struct, which hiding
 * empties, so each showing has to be set up anew. The selection is a list of indices, oldest
 * first; a click edits it, and the refresh trims it, redraws the marks and decides whether the
 * confirm button can be used. Rows hold no state of their own.
 */
#include "ui/framework/popups/lists/GenericSelector.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(GenericSelector, _titleWidget, _titleLabel, _infoWidget, _infoLabel, _scrollView, _confirmButton,
                 _layout);

namespace {

constexpr const char* BlurKey = "GenericSelector";
constexpr int InfoPadding = 40;
// The popup takes at most this part of the safe area's height, and leaves at least so much of it.
constexpr float HeightShare = 0.8f;
constexpr int HeightLeft = 160;

} // namespace

void GenericSelector::OnAwake() {
    _view = _scrollView->Initialize<std::string, GenericSelectorItem>(
        [this](GenericSelectorItem& row, const std::string& text) {
            // The mark is looked up by index, so a row that is given another text shows that
            // text's state.
            row.Set(text);
            row.Select(IsSelected(_view->CurrentIndex()));
        },
        [this](GenericSelectorItem& row) { row.Clicked.Add(this, &GenericSelector::OnClickItemNode); });
    _confirmButton->Clicked.Add(this, &GenericSelector::OnConfirmed);
}

void GenericSelector::DefaultSelectedIndex(int index) {
    if (std::ranges::count(_arguments.DefaultSelected, index) == 0) _arguments.DefaultSelected.push_back(index);
}

void GenericSelector::FillData() {
    _confirmButton->SetText(_arguments.ConfirmText.empty() ? L10N::T::_("확인") : _arguments.ConfirmText);
    UIExtension::Show(_titleWidget, !_arguments.Title.empty());
    _titleLabel->SetText(_arguments.Title);
    UIExtension::Show(_infoWidget, !_arguments.Info.empty());
    _infoLabel->SetText(_arguments.Info);
    // Measured only after the text is set: a printed height of 60 gives a box of 100.
    _infoWidget->SetHeight(static_cast<int>(_infoLabel->PrintedSize().y) + InfoPadding);
}

void GenericSelector::UpdateLayout() {
    GetNode()->SetLocalPosition({});
    const int safeHeight = UIManager::SafeHeight();
    // The share binds on tall areas and the remainder on low ones, changing over at 800: a height
    // of 1000 gives 800, one of 700 gives 540.
    _layout.UpdateLayout({}, std::min(static_cast<int>(HeightShare * safeHeight), safeHeight - HeightLeft));
    UIUtility::UpdateAnchors(GetNode());
    _view->SetList(_arguments.Items);
}

void GenericSelector::OnShow() {
    TooltipBase::OnShow();
    if (_arguments.IsBlur) BlurController::BlurOn(BlurKey, BlurController::Mask::UI);
    _scrollView->ResetPosition();
    // The defaults themselves are trimmed, not just their copy, so that confirming an untouched
    // selection still compares equal to them.
    DropSurplus(_arguments.DefaultSelected);
    _arguments.Selected = _arguments.DefaultSelected;
    RefreshSelectedView();
    if (!_arguments.Selected.empty()) _scrollView->MoveToVisibleArea(_arguments.Selected.front());
}

void GenericSelector::OnHide() {
    TooltipBase::OnHide();
    BlurController::BlurOff(BlurKey);
    ResetArguments();
}

bool GenericSelector::IsSelected(int index) const {
    return std::ranges::count(_arguments.Selected, index) > 0;
}

void GenericSelector::DropSurplus(std::vector<int>& indices) const {
    // Erases from the front, where the oldest picks are: with a count of 2, {4, 1, 7} becomes {1,
    // 7}.
    if (std::ssize(indices) > _arguments.SelectableCount)
        indices.erase(indices.begin(), indices.end() - _arguments.SelectableCount);
}

void GenericSelector::OnClickItemNode(GenericSelectorItem& row) {
    const int index = _view->IndexOf(row);
    if (index < 0) return;
    // A second click on a row takes it out; a new pick goes to the end, which keeps the order that
    // the trimming relies on.
    if (std::erase(_arguments.Selected, index) == 0) _arguments.Selected.push_back(index);
    RefreshSelectedView();
}

void GenericSelector::RefreshSelectedView() {
    DropSurplus(_arguments.Selected);
    for (GenericSelectorItem* row : _view->List()) row->Select(IsSelected(_view->IndexOf(*row)));
    // With nothing chosen the confirm does nothing: greyed, it shows that a row is to be chosen first. With no row to
    // choose it only closes the popup, which then tells why its list is empty.
    _confirmButton->SetDisabled(_arguments.Selected.empty() && !_arguments.Items.empty());
}

void GenericSelector::OnConfirmed() {
    if (_arguments.Items.empty()) return Hide();
    if (_arguments.Selected.empty()) return;
    // A copy, since a callback that takes the popup anew resets its arguments.
    ReportAndHide([chosen = _arguments] {
        // The comparison minds order: defaults {1, 2} picked again as {2, 1} count as a change and
        // are reported.
        if (chosen.Selected == chosen.DefaultSelected) return;
        chosen.Single(chosen.Selected.front());
        chosen.Multiple(chosen.Selected);
    });
}

} // namespace Tarvish
