/*
 * Switches the page between a list and a reader for each of two kinds of memo type, told apart by
 * MemoSystem::IsServerMemo. Each route shows its own panel, hides the others, selects the tab and
 * then raises OnShowMemo, with false for a list and true for a reader. A pick in a list leads to
 * its reader, and Close leads back to the list of the type that was being read.
 */
#include "ui/screens/encyclopedia/EncyclopediaMemoPage.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoList.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoWidget.h"
#include "ui/screens/encyclopedia/EncyclopediaSubMemoList.h"
#include "ui/screens/encyclopedia/EncyclopediaSubMemoViewer.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaMemoPage, _tabList, _memoList, _memoViewer, _subMemoList, _subMemoViewer);

void EncyclopediaMemoPage::OnAwake() {
    _memoList->MemoSelected.Add(this, &EncyclopediaMemoPage::ShowMemo);
    // The -1 asks for no particular memo, so the viewer starts at the top of the series.
    _subMemoList->SubMemoClicked.Add(this, [this](MemoType type, const Submemo& memo) { OpenSeries(type, memo, -1); });
}

void EncyclopediaMemoPage::InitTabs() {
    // The exchange returns the old flag, so a later call leaves here and neither the tabs nor the
    // click handler are added twice.
    if (std::exchange(_isInitTab, true)) return;
    _tabList->BeginLoad();
    for (const MemoType type :
         {MemoType::Fiction, MemoType::Tooltip, MemoType::Survival, MemoType::Collect, MemoType::Faction}) {
        _tabList->AddText(L10N::T::GetName(type));
        // Grows in step with the tabs, so a tab's index is also its type's index: a click on tab 2
        // opens Survival.
        _tabTypes.push_back(type);
    }
    constexpr int TabWidth = 140;
    _tabList->EndLoadByFixedSize(TabWidth);
    _tabList->Clicked.Add(this, [this](int index) {
        if (index >= 0 && index < std::ssize(_tabTypes)) ShowMemoList(_tabTypes[index]);
    });
}

void EncyclopediaMemoPage::SelectTab(MemoType type) {
    const auto found = std::ranges::find(_tabTypes, type);
    if (found != _tabTypes.end()) _tabList->Select(static_cast<int>(found - _tabTypes.begin()));
}

void EncyclopediaMemoPage::ShowMemoList(MemoType type, int initIndex) {
    InitTabs();
    if (MemoSystem::IsServerMemo(type)) {
        _subMemoList->Show(type, initIndex);
        _memoList->Hide();
    } else {
        _memoList->ShowAvailableMemoes(type, initIndex);
        _subMemoList->Hide();
    }
    _memoViewer->Hide();
    _subMemoViewer->Hide();
    SelectTab(type);
    OnShowMemo.Raise(false);
}

void EncyclopediaMemoPage::ShowMemo(MemoType type, int memoId) {
    InitTabs();
    if (MemoSystem::IsServerMemo(type)) {
        const int position = MemoSystem::Instance()->SubMemoIndexOf(type, memoId);
        const auto* groups = MemoSystem::Instance()->GetSubMemos(type);
        // A memo that is in no series falls back to the list, which still gets its number.
        if (position < 0 || !groups) return ShowMemoList(type, memoId);
        return OpenSeries(type, (*groups)[position], memoId);
    }
    _memoViewer->ShowMemos(type, memoId);
    _memoList->Hide();
    _subMemoList->Hide();
    _subMemoViewer->Hide();
    SelectTab(type);
    OnShowMemo.Raise(true);
}

void EncyclopediaMemoPage::OpenSeries(MemoType type, const Submemo& memo, int initMemo) {
    _subMemoViewer->Show(type, memo, initMemo);
    _memoViewer->Hide();
    _memoList->Hide();
    _subMemoList->Hide();
    SelectTab(type);
    OnShowMemo.Raise(true);
}

bool EncyclopediaMemoPage::Close() {
    if (_memoViewer->IsOpen()) {
        // Index() gives the memo's own number and not its page, which is what the list expects.
        ShowMemoList(_memoViewer->CurrentType(), _memoViewer->Index());
        return false;
    }
    if (_subMemoViewer->IsOpen()) {
        ShowMemoList(_subMemoViewer->CurrentType());
        return false;
    }
    return true;
}

} // namespace Tarvish
