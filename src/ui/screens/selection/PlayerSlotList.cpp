/*
 * Keeps the rows of the character list, the selection among them and the button that acts on the
 * selected row. Set fills the rows in a fixed order of characters, empty slots and locked slots.
 * Both forms of Select end in OnSlotNodeSelected, which updates the button and raises
 * SlotSelected, so the two stay in step. ButtonClicked reports the row selected at the time of the
 * press.
 */
#include "ui/screens/selection/PlayerSlotList.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSlotList, _scrollView, _button, _countLabel, _countIcon, _exceededIcon);

namespace {
constexpr float CountIconGap = 12;
}

void PlayerSlotList::OnAwake() {
    // Row clicks are hooked up in the callback given to Init. Set adds no listeners of its own, so
    // refilling a row does not make it answer a click twice.
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 node->Get<PlayerSlotNode>()->Clicked.Add(this, &PlayerSlotList::OnClickSlotNode);
                             }});
    _button->Clicked.Add(this, [this] {
        // With no row selected the press is dropped, and listeners hear nothing.
        if (const PlayerSlotNode* row = GetSelectedNode()) ButtonClicked.Raise(row->Kind, row->PlayerEntityId());
    });
}

// With 3 characters, 2 empty slots and 1 locked there are 6 rows: 0 to 2 hold characters, 3 and 4
// are below 3 + 2 and so empty, and 5 is locked. The slot count only goes into the label. Each row
// copies its record, so the vector need not outlive the call.
void PlayerSlotList::Set(const std::vector<Character>& characters, int emptyCount, int slotCount, int lockedCount,
                         bool exceeded) {
    const int count = static_cast<int>(characters.size());
    auto& rows = _scrollView->Nodes;
    rows.Set(count + emptyCount + lockedCount);
    for (int index = 0; index < rows.Count(); ++index) {
        auto* row = rows.Get<PlayerSlotNode>(index);
        if (index < count)
            row->Set(SlotType::HasPlayer, &characters[index]);
        else
            row->Set(index < count + emptyCount ? SlotType::Empty : SlotType::Locked, nullptr);
    }
    _scrollView->ResetPosition();
    const std::string characterText =
        exceeded ? L10N::T::Format("[BA2E2DFF]{0}[-]", count) : L10N::T::Format("{0}", count);
    _countLabel->SetText(L10N::T::Format("{0} / {1}", characterText, L10N::T::Format("[D4CEBEFF]{0}[-]", slotCount)));
    // The icon's place depends on the printed width, so the text must be set first. A text 40 wide
    // puts the icon at x = -12 - 40 = -52.
    _countIcon->SetLocalPosition({-CountIconGap - _countLabel->PrintedSize().x, 0, 0});
    _exceededIcon->SetActive(exceeded);
}

PlayerSlotNode* PlayerSlotList::GetSelectedNode() const {
    for (Node* node : _scrollView->Nodes) {
        auto* row = node->Get<PlayerSlotNode>();
        if (row->IsSelected()) return row;
    }
    return nullptr;
}

// The loop runs on after a match so that the other rows lose their selection. An id that no row
// holds leaves nothing selected and raises no event.
void PlayerSlotList::Select(const std::string& entityId) {
    for (int index = 0; index < _scrollView->Nodes.Count(); ++index) {
        auto* row = _scrollView->Nodes.Get<PlayerSlotNode>(index);
        const bool chosen = row->Kind == SlotType::HasPlayer && row->PlayerEntityId() == entityId;
        row->SetSelected(chosen);
        if (!chosen) continue;
        OnSlotNodeSelected(*row);
        _scrollView->MoveToVisibleArea(index, true);
    }
}

// Rows are compared by address, because empty and locked ones have no id to tell them apart.
void PlayerSlotList::Select(PlayerSlotNode& chosen) {
    for (Node* node : _scrollView->Nodes) {
        auto* row = node->Get<PlayerSlotNode>();
        row->SetSelected(row == &chosen);
    }
    OnSlotNodeSelected(chosen);
}

std::pair<std::string, bool> PlayerSlotList::ButtonFor(const PlayerSlotNode& row) {
    // The character being played cannot be entered again, so its row gets a disabled button with a
    // caption of its own.
    const bool isCurrent = row.Kind == SlotType::HasPlayer && row.PlayerEntityId() == GameManager::PlayerId;
    const bool enabled = row.Kind != SlotType::Locked && !isCurrent;
    switch (row.Kind) {
    case SlotType::HasPlayer: return {isCurrent ? L10N::T::_("접속 중") : L10N::T::_("접속"), enabled};
    case SlotType::Empty: return {L10N::T::_("캐릭터 생성"), enabled};
    case SlotType::Locked: return {L10N::T::_("캐릭터 슬롯 구매"), enabled};
    }
    return {{}, enabled};
}

void PlayerSlotList::OnSlotNodeSelected(PlayerSlotNode& row) {
    const auto [caption, enabled] = ButtonFor(row);
    _button->SetText(caption);
    _button->SetDisabled(!enabled);
    // The pointer leads into the row's own copy of the record and is null for a slot without one.
    // It holds only until the row is set again, so a listener that needs the record longer must
    // copy it.
    SlotSelected.Raise(row.Kind, row.Player ? &*row.Player : nullptr);
}

void PlayerSlotList::OnClickSlotNode() {
    // The click event carries no sender, so the row is taken from the current selectable. If that
    // is not a slot row, the click is ignored.
    if (auto* row = dynamic_cast<PlayerSlotNode*>(Selectable::Current.Get())) Select(*row);
}

} // namespace Tarvish
