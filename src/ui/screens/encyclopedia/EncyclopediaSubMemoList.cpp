/*
 * Fills one row for each series of a memo type with its title and collected count, and keeps the
 * counts current while the list is enabled. Show loads the rows and remembers the type;
 * OnMemoCollected refills them in place when a memo of that type comes in. Each row keeps its own
 * copy of the series, which a tap passes on through SubMemoClicked.
 */
#include "ui/screens/encyclopedia/EncyclopediaSubMemoList.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaSubMemoNode, _titleLable);
DEFINE_COMPONENT(EncyclopediaSubMemoList, _scrollList);

void EncyclopediaSubMemoNode::Set(MemoSystem::MemoType type, const Submemo& memo) {
    _type = type;
    _memo = memo;
    const std::vector<bool>& flags = MemoSystem::Instance()->GetActiveMemoFlags(type);
    // An index outside the flags counts as not collected: indexes 3, 4 and 9 with five flags, set
    // at 3 and 4, read 2 / 3.
    const auto collected = std::ranges::count_if(memo.Indexes, [&flags](int index) {
        return index >= 0 && index < static_cast<int>(flags.size()) && flags[index];
    });
    _titleLable->SetText(L10N::T::Format("{0}    [ffd85b]{1}[-] [71716B]/[-] [e8e5df]{2}[-]", memo.Title, collected,
                                         memo.Indexes.size()));
}

void EncyclopediaSubMemoList::OnEnable() {
    Component::OnEnable();
    MemoSystem::Instance()->MemoCollected.Add(this, &EncyclopediaSubMemoList::OnMemoCollected);
}

void EncyclopediaSubMemoList::OnDisable() {
    Component::OnDisable();
    if (MemoSystem::HasInstance()) MemoSystem::Instance()->MemoCollected.RemoveAll(this);
}

void EncyclopediaSubMemoList::OnMemoCollected(MemoType type, int) {
    if (type != _type) return;
    const auto* groups = MemoSystem::Instance()->GetSubMemos(type);
    auto& nodes = _scrollList->Nodes;
    // Row and series share an index because Show loads them in that order.
    for (int index = 0; groups && index < nodes.Count() && index < std::ssize(*groups); ++index)
        nodes.Get<EncyclopediaSubMemoNode>(index)->Set(type, (*groups)[index]);
}

void EncyclopediaSubMemoList::Show(MemoType type, int initIndex) {
    auto& nodes = _scrollList->Nodes;
    if (!std::exchange(_isInit, true)) {
        nodes.Init({this, [this](Node* node) {
                        // The series is read from the tapped row at the click, so a refilled row
                        // opens what it shows now.
                        PointerEvents::Get(node)->Clicked.Add(this, [this](Node* tapped) {
                            if (const auto* group = tapped->Get<EncyclopediaSubMemoNode>())
                                SubMemoClicked.Raise(group->CurrentType(), group->Memo());
                        });
                    }});
    }
    GetNode()->SetActive(true);
    // The old type is kept because only a change of type asks Reposition for a reset.
    const MemoType previous = std::exchange(_type, type);
    const auto* groups = MemoSystem::Instance()->GetSubMemos(type);
    if (!groups) return;
    nodes.BeginLoad();
    for (const Submemo& group : *groups) nodes.GetNext()->Get<EncyclopediaSubMemoNode>()->Set(type, group);
    nodes.EndLoad();
    _scrollList->Reposition(previous != type);
    // initIndex is a memo number, turned here into the row of its series; a negative result
    // becomes the first row.
    const int position = MemoSystem::Instance()->SubMemoIndexOf(type, initIndex);
    _scrollList->MoveToVisibleArea(std::max(0, position));
}

void EncyclopediaSubMemoList::Hide() {
    GetNode()->SetActive(false);
}

} // namespace Tarvish
