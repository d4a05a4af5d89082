/*
 * Shows one memo type's collected memos as grid cells and raises MemoSelected with the type and
 * number of the cell tapped. The tap handler is set up on the first call only and reads _type at
 * the tap, so it follows whichever type was shown last.
 */
#include "ui/screens/encyclopedia/EncyclopediaMemoList.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoItem.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaMemoList, _titleLabel, _memoCountLabel, _memoList, _noData);

void EncyclopediaMemoList::ShowAvailableMemoes(MemoType type, int initIndex) {
    auto& items = _memoList->Nodes;
    if (!std::exchange(_isInit, true)) {
        items.Init({this, [this](Node* item) {
                        PointerEvents::Get(item)->Clicked.Add(this, [this](Node* tapped) {
                            if (const auto* memo = tapped->Get<EncyclopediaMemoItem>())
                                MemoSelected.Raise(_type, memo->Index());
                        });
                    }});
    }
    GetNode()->SetActive(true);
    const MemoType previous = std::exchange(_type, type);
    const std::vector<bool>& flags = MemoSystem::Instance()->GetActiveMemoFlags(type);
    items.BeginLoad();
    std::optional<int> position;
    for (int index = 0; index < static_cast<int>(flags.size()); ++index) {
        if (!flags[index]) continue;
        // A cell's place is not its memo number: with memos 0, 3 and 5 collected, an initIndex of
        // 5 gives place 2.
        if (index == initIndex) position = items.Count();
        items.GetNext()->Get<EncyclopediaMemoItem>()->Set(index);
    }
    items.EndLoad();
    _memoList->Reposition(previous != type);
    // Runs once the cells are laid out. An index of -1 or of a memo not collected leaves position
    // empty, and this step is skipped.
    if (position) _memoList->MoveToVisibleArea(*position);
    _noData->SetActive(items.Count() == 0);
    _titleLabel->SetText(L10N::T::GetName(type));
    _memoCountLabel->SetText(L10N::T::_("<em>{0}</em> 개", items.Count()));
}

void EncyclopediaMemoList::Hide() {
    GetNode()->SetActive(false);
}

} // namespace Tarvish
