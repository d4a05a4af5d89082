/*
 * Builds one tab for each mail category, shows how many mails fall into it and keeps track of the
 * chosen one. A tab's index is also its category's numeric value, and the name table, the scroll
 * nodes and the click handlers all rely on that. Init has to run first, because the other methods
 * work on the tabs it creates. A click merely raises Selected; the highlight and the stored
 * category change in SelectTab.
 */
#include "ui/screens/mail/MailMenuTabs.h"

#include "core/text/L10N.h"
#include "logic/mail/MailSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MailMenuTab, _button, _categoryLabel, _countLabel, _subCategorySymbol);
DEFINE_COMPONENT(MailMenuTabs, _tabsScroll);

using Logic::Mail::CategoryType;

namespace {

// Indexed by the value of CategoryType, so the order here must follow the enum. The entries are
// looked up in the player's language when a tab is set up.
constexpr const char* CategoryNames[] = {L10N::T::N_("계정 우편"), L10N::T::N_("누군가의 편지"), L10N::T::N_("전체"),
                                         L10N::T::N_("상점"), L10N::T::N_("시스템")};
constexpr int CategoryCount = static_cast<int>(std::size(CategoryNames));
/// Between a sub-tab's mark and its caption.
constexpr float CaptionGap = 3;

} // namespace

void MailMenuTab::Init(CategoryType category) {
    _categoryLabel->SetText(L10N::T::_(CategoryNames[static_cast<int>(category)]));
    _subCategorySymbol->SetActive(category == CategoryType::GM || category == CategoryType::Shop ||
                                  category == CategoryType::System);
    // Has to follow the switching of the mark, whose active state decides the shift.
    PlaceCaption();
    SetCount(0);
}

// Measures where the mark begins, counted from the tab's left edge, and anchors the caption there
// or just past the mark. With the mark beginning at 12 and 16 wide, the caption starts at 12 + 16
// + 3 = 31, or at 12 when the mark is off.
void MailMenuTab::PlaceCaption() {
    auto* mark = _subCategorySymbol->Get<UIWidget>();
    const auto* tab = GetNode()->Get<UIWidget>();
    if (!mark || !tab || !_categoryLabel->LeftAnchor.HasTarget()) return;
    // The positions read below depend on anchors that may be out of date after a change of layout.
    UIUtility::UpdateAnchors(GetNode());
    const float markLeft = UIUtility::GetPosition(*mark, {0, 0.5f}).x - UIUtility::GetLocalPosition(*tab, {0, 0.5f}).x;
    const float shift = _subCategorySymbol->IsActiveSelf() ? mark->GetWidth() + CaptionGap : 0;
    _categoryLabel->LeftAnchor.Absolute = static_cast<int>(std::lround(markLeft + shift));
    _categoryLabel->ResetAnchors();
}

void MailMenuTab::SetCount(int count) {
    _countLabel->SetText(std::to_string(count));
}

void MailMenuTab::SetSelected(bool selected) {
    _button->SetSelected(selected);
}

MailMenuTab* MailMenuTabs::Tab(int index) const {
    return _tabsScroll->Nodes.Get<MailMenuTab>(index);
}

void MailMenuTabs::Init() {
    if (std::exchange(_isInit, true)) return;
    _tabsScroll->Nodes.Set(CategoryCount);
    for (int index = 0; index < CategoryCount; ++index) {
        MailMenuTab* tab = Tab(index);
        tab->Init(static_cast<CategoryType>(index));
        tab->Button().Clicked.Add(this, [this, index] { Selected.Raise(static_cast<CategoryType>(index)); });
    }
    _tabsScroll->ResetPosition();
    // Sets the starting tab without raising Selected, so listeners hear nothing of it.
    SelectTab(static_cast<int>(CategoryType::All));
}

void MailMenuTabs::SelectTab(int index) {
    // An index outside the tabs leaves the earlier choice standing.
    if (index < 0 || index >= CategoryCount) return;
    for (int each = 0; each < CategoryCount; ++each) Tab(each)->SetSelected(each == index);
    _selectedCategory = static_cast<CategoryType>(index);
}

void MailMenuTabs::UpdatePortraitMode(bool isPortraitMode) {
    if (auto* scroll = _tabsScroll->GetNode()->Get<UIScrollView>())
        scroll->MovementType = isPortraitMode ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
    // Captions are measured again because the tabs may have new sizes in the other orientation.
    for (int index = 0; index < CategoryCount; ++index) Tab(index)->PlaceCaption();
    _tabsScroll->ResetPosition();
}

void MailMenuTabs::UpdateMailCount() {
    const auto& mails = MailSystem::Instance()->Mails();
    for (int index = 0; index < CategoryCount; ++index) {
        const auto category = static_cast<CategoryType>(index);
        // Each tab counts by itself, so a mail that belongs to two categories is counted in both
        // and the figures need not add up to the number of mails.
        Tab(index)->SetCount(static_cast<int>(
            std::ranges::count_if(mails, [category](const auto& mail) { return mail->IsCategory(category); })));
    }
}

} // namespace Tarvish
