/*
 * Drives the character screen: it asks PlayerSelectionSystem for the account's characters, hands
 * them to the slot list, and passes the row chosen there on to the preview page. Characters arrive
 * through the AccountsUpdated event, whoever asked for them, so the list is filled in one place. A
 * press of the list's button comes back as a slot type and an optional id, and becomes a switch of
 * character, a question about a pending deletion, or a question about the prologue. The busy icon
 * set on opening is taken off by either the update or the failure callback.
 */
#include "ui/screens/selection/PlayerSelectionGroup.h"

#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/characters/PlayerSelectionSystem.h"
#include "net/Connections.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/buttons/ButtonDescription.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/selection/PlayerPreviewPage.h"
#include "ui/screens/selection/PlayerSlotList.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSelectionGroup, _playerList, _playerPreviewPage);

using L10N::T::_;

// Both list events are wired here, so the list needs no knowledge of this screen or of the preview
// page. The children are hidden unless the screen has already been opened by the time it starts.
void PlayerSelectionGroup::OnStart() {
    UIBase::OnStart();
    _playerList->ButtonClicked.Add(this, &PlayerSelectionGroup::OnPlayerSlotActionButtonClicked);
    _playerList->SlotSelected.Add(this, &PlayerSelectionGroup::OnPlayerSlotSelected);
    GetVisibleController().Changed.Add(this, &PlayerSelectionGroup::PlayerSelectionGroup_OnVisible);
    PlayerSelectionSystem::Instance()->AccountsUpdated.Add(this, &PlayerSelectionGroup::OnAccountsUpdated);
    if (!IsOpened()) SetChildrenActive(false);
}

bool PlayerSelectionGroup::Open() {
    BusyIconHolders::Set(*this, true);
    // The first callback selects the character being played once the request succeeds. It goes by
    // id, so it needs rows that OnAccountsUpdated has filled.
    PlayerSelectionSystem::Instance()->UpdateAccounts(
        {this, [this] { _playerList->Select(GameManager::PlayerId); }},
        // Without the characters the screen would wait for good: it closes, says why, and the menu asks again.
        {this, [this] {
             BusyIconHolders::Set(*this, false);
             UIManager::SystemMsg(_("캐릭터 목록을 불러오지 못했습니다."), FailedMessageSeconds);
             // The failure can arrive when the screen is no longer open, so only an open one is
             // closed.
             if (IsOpened()) ForceClose();
         }});
    return UIBase::Open();
}

void PlayerSelectionGroup::OnAccountsUpdated(const std::vector<Character>& characters) {
    const auto& counts = PlayerSelectionSystem::Instance()->Counts();
    _playerList->Set(characters, counts.EmptySlotCount, counts.PlayerSlotCount, counts.LockedSlotCount,
                     counts.PlayerSlotExceeded);
    // The refill may have put another record, or another kind of slot, in the selected row, so the
    // page is set again from that row. With no row selected it is cleared rather than left on old
    // data.
    if (const PlayerSlotNode* row = _playerList->GetSelectedNode())
        _playerPreviewPage->Set(row->Kind, row->Player ? &*row->Player : nullptr);
    else
        _playerPreviewPage->Clear();
    BusyIconHolders::Set(*this, false);
}

void PlayerSelectionGroup::OnPlayerSlotSelected(SlotType type, const Character* character) {
    _playerPreviewPage->Set(type, character);
}

void PlayerSelectionGroup::OnPlayerSlotActionButtonClicked(SlotType type, std::optional<std::string> entityId) {
    auto selection = PlayerSelectionSystem::Instance();
    MessageBox& box = *UIManager::GetMessageBox();
    // An id that FindPlayerInfo does not know gets no question: it goes to ChangePlayer just as a
    // character without a pending deletion does.
    if (type == SlotType::HasPlayer && entityId) {
        const Character* character = selection->FindPlayerInfo(*entityId);
        if (!character || !character->IsSoftDeleted()) return selection->ChangePlayer(*entityId);
        // DeletesAt is read without a check, so a soft-deleted character must have one. The time
        // left stops at zero: with a deletion at 1000 and a predicted server time of 1010 it is 0,
        // not -10.
        const double left = std::max(0.0, *character->DeletesAt - Connections::Frontend().GetPredictedServerTime());
        // The callback keeps its own copy of the id, since the parameter is gone when the player
        // answers. Agreeing makes the same ChangePlayer call as an ordinary switch, and declining
        // does nothing.
        return box.Show(_("캐릭터 삭제를 취소하시겠습니까?"),
                        _("<alert>삭제까지 {0} 남음<alert>", TimedeltaFormatter::Format(left, 2, "min")),
                        MessageBox::OnOkCancel{this, [id = *entityId](bool confirmed) {
                                                   if (confirmed) PlayerSelectionSystem::Instance()->ChangePlayer(id);
                                               }});
    }
    if (type != SlotType::Empty) return;
    // A locked slot's button is disabled, so it reports nothing.
    box.Show(_("<em>프롤로그</em>를 건너뛰시겠습니까?"), "",
             MessageBox::OnSelect{this,
                                  [](int index) {
                                      // The index follows the order of the buttons below: 0 skips
                                      // the prologue and passes true, 1 plays it and passes false,
                                      // and 2 cancels, so nothing is created. Reordering the
                                      // buttons means changing this test too.
                                      if (index == 0 || index == 1)
                                          PlayerSelectionSystem::Instance()->CreateNewPlayer(index == 0);
                                  }},
             {ButtonDescription(_("건너뛰기"), PresetButton::Style::Solid), ButtonDescription(_("진행")),
              ButtonDescription(_("생성 취소"))});
}

void PlayerSelectionGroup::PlayerSelectionGroup_OnVisible(bool visible) {
    // A refresh on becoming visible again passes no callbacks, so it neither moves the selection
    // to the current character nor closes the screen when it fails.
    if (visible && IsOpened()) PlayerSelectionSystem::Instance()->UpdateAccounts();
}

} // namespace Tarvish
