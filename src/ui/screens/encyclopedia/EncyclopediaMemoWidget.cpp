/*
 * Pages through the collected memos of one type by position, so memos that are not collected are
 * skipped. ShowMemos rebuilds the list of their numbers and turns the wanted number into a
 * position; ShowPosition fills the labels and is also what both page buttons call. _currentIndex
 * is such a position, while Index() hands out a memo number.
 */
#include "ui/screens/encyclopedia/EncyclopediaMemoWidget.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaMemoWidget, _titleLabel, _memoLabel, _pageLabel, _indexLabel, _nextButton, _prevButton);

void EncyclopediaMemoWidget::ShowMemos(MemoType type, int index) {
    // Connected at the first show only, since a second handler would turn two pages with one
    // click.
    if (!std::exchange(_isInit, true)) {
        PointerEvents::Get(_nextButton.Get())->Clicked.Add(this, [this](Node*) { ShowPosition(_currentIndex + 1); });
        PointerEvents::Get(_prevButton.Get())->Clicked.Add(this, [this](Node*) { ShowPosition(_currentIndex - 1); });
        UIManager::AddOnScreenResized(this, [this] { OnScreenResized(); });
    }
    GetNode()->SetActive(true);
    _isOpen = true;
    _type = type;
    _titleLabel->SetText(L10N::T::GetName(type));
    _memoList.clear();
    const std::vector<bool>& flags = MemoSystem::Instance()->GetActiveMemoFlags(type);
    for (int memo = 0; memo < static_cast<int>(flags.size()); ++memo)
        if (flags[memo]) _memoList.push_back(memo);
    // With flags set at 0, 2 and 3 the list is 0, 2, 3: index 2 opens position 1, and index 1, not
    // collected, opens position 0.
    const auto found = std::ranges::find(_memoList, index);
    ShowPosition(found == _memoList.end() ? 0 : static_cast<int>(found - _memoList.begin()));
    OnScreenResized();
}

void EncyclopediaMemoWidget::ShowPosition(int position) {
    // With nothing collected the widget closes again, and the clamp below never gets an upper
    // bound of -1, which would be undefined.
    if (_memoList.empty()) return Hide();
    _currentIndex = std::clamp(position, 0, static_cast<int>(_memoList.size()) - 1);
    const int memo = _memoList[_currentIndex];
    _indexLabel->SetText(L10N::T::Format("#{0}", memo));
    _memoLabel->SetText(MemoSystem::GetMemoText(_type, memo));
    _pageLabel->SetText(L10N::T::Format("<em>{0}</em> [555555]/[-] {1}", _currentIndex + 1, _memoList.size()));
    _nextButton->SetActive(_currentIndex < static_cast<int>(_memoList.size()) - 1);
    _prevButton->SetActive(_currentIndex > 0);
    UIUtility::UpdateAnchors(GetNode());
}

int EncyclopediaMemoWidget::Index() const {
    return _memoList.empty() ? -1 : _memoList[_currentIndex];
}

void EncyclopediaMemoWidget::Hide() {
    _isOpen = false;
    GetNode()->SetActive(false);
}

void EncyclopediaMemoWidget::OnScreenResized() {
    _memoLabel->SetPivot(UIManager::IsPortraitWidget(*GetNode()) ? Pivot::TopLeft : Pivot::Left);
}

} // namespace Tarvish
