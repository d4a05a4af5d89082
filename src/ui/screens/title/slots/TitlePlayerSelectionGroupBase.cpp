/*
 * Fills a grid with the account's characters, free slots and locked slots, remembers which one is
 * picked, and hands the pick to the callbacks given to Show. A click on a card leads to Choose,
 * which records it in _chosen. The confirm button, a double click and the select key all lead to
 * Confirm, which reads it. The way back has its own callback, set apart from Show.
 */
#include "ui/screens/title/slots/TitlePlayerSelectionGroupBase.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "logic/input/InputSystem.h"
#include "offline/clusters/Account.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/title/dialog/TitleMessageBoxBase.h"
#include "ui/screens/title/scene/TitleUIRootResizer.h"
#include "ui/screens/title/slots/TitlePlayerSelectionNode.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TitlePlayerSelectionGroupBase, _confirmButton, _backButton, _scroll, _serverLabel, _playerCountLabel,
                 _userCountHolder, _slotExceededAlarm, _playerCountExceededIcon, _selectedWidgetMarker);
DEFINE_COMPONENT(TitlePlayerSelectionGroup);
DEFINE_COMPONENT(TitlePlayerSelectionGroup_PC);

void TitlePlayerSelectionGroupBase::OnAwake() {
    _confirmButton->Clicked.Add(this, &TitlePlayerSelectionGroupBase::Confirm);
    _backButton->Clicked.Add(this, &TitlePlayerSelectionGroupBase::GoBack);
    PointerEvents::Get(_userCountHolder)->Clicked.Add(this, [this] {
        if (!_playerCountExceededIcon->IsActiveSelf()) return;
        _slotExceededAlarm->PlayForward();
        _slotExceededAlarm->ResetToBeginning();
    });
}

void TitlePlayerSelectionGroupBase::OnStart() {
    TitleUIRootResizer::AddOnScreenResized(this, [this] { _scroll->Reposition(); });
    InputSystem::Instance()->On(InputCommand::SelectCurrentCell, this, [this] {
        if (TakesKeys()) Confirm();
    });
    InputSystem::Instance()->On(InputCommand::Back, this, [this] {
        if (TakesKeys()) GoBack();
    });
}

bool TitlePlayerSelectionGroupBase::TakesKeys() const {
    // The key handlers stay registered while the screen is hidden, so they ask here first. An open
    // message box also keeps the keys from this screen.
    return GetNode()->IsActive() && !Scene::Find<TitleMessageBoxBase>();
}

void TitlePlayerSelectionGroupBase::Show(Logic::Clusters::Account& account, const std::string& serverName,
                                         int usableSlots, int maxSlots, Choices choices) {
    GetNode()->SetActive(true);
    _choices = std::move(choices);
    // The pick of an earlier showing is dropped, so Confirm does nothing until a card is chosen
    // again.
    _chosen.reset();
    UIExtension::Show(_selectedWidgetMarker, false);

    const int playerCount = static_cast<int>(account.Players.size());
    _serverLabel->SetText(serverName);
    ShowCount(playerCount, usableSlots);

    const std::string recommended = account.GetRecommendedPlayer().first;
    _scroll->Nodes.Set(Logic::Clusters::Account::SlotsListed(playerCount, usableSlots, maxSlots));
    for (int index = 0; index < _scroll->Nodes.Count(); ++index) {
        auto* node = _scroll->Nodes.Get<TitlePlayerSelectionNode>(index);
        const auto* player = index < playerCount ? &account.Players[index] : nullptr;
        // With 2 characters and 4 usable slots, cards 0 and 1 hold characters, 2 and 3 are free,
        // and later ones are locked. A character beyond the usable slots still gets its card.
        if (!player && index >= usableSlots) {
            node->SetLocked();
            continue;
        }
        // Whichever free slot is picked, the new character takes the next one.
        const int slot = std::min(index, playerCount);
        const std::string id = player ? player->PlayerEntityId : std::string();
        // The callback holds its own copies of the id and the slot, because it runs after this
        // loop has ended.
        node->Set(player, {this, [=, this] { Choose(*node, id, slot); }},
                  {this, &TitlePlayerSelectionGroupBase::Confirm}, _choices.Delete);
        // Clicking the card in code picks it just as the player would. Free slots have an empty
        // id, so an empty recommendation picks the first of them, and the test of _chosen keeps
        // the later ones from replacing it.
        if (!_chosen && id == recommended) node->Clicked();
    }
    _scroll->ResetPosition();
}

void TitlePlayerSelectionGroupBase::ShowCount(int playerCount, int usableSlots) {
    using UIExtension::ToEncodedColor;
    // As many characters as slots is not yet too many: 3/3 stays plain, while 3/2 colours the
    // first number and shows the icon.
    const bool isExceeded = usableSlots < playerCount;
    const std::string count = Concat(playerCount);
    _playerCountLabel->SetText(Concat(isExceeded ? ToEncodedColor(count, "BA2E2DFF") : count, "/",
                                      ToEncodedColor(Concat(usableSlots), Colors::White.WithAlpha(0.5f))));
    _playerCountExceededIcon->SetActive(isExceeded);
}

void TitlePlayerSelectionGroupBase::Choose(TitlePlayerSelectionNode& node, const std::string& playerId, int slot) {
    _chosen = {playerId, slot};
    _confirmButton->SetText(playerId.empty() ? L10N::T::_("캐릭터 생성") : L10N::T::_("캐릭터 선택"));
    _selectedWidgetMarker->Set(*node.GetNode()->Get<UIWidget>());
}

void TitlePlayerSelectionGroupBase::Confirm() {
    if (!_chosen) return;
    // The pick is copied out first, so it survives a callback that shows this screen again and
    // resets _chosen.
    const auto [playerId, slot] = *_chosen;
    GetNode()->SetActive(false);
    playerId.empty() ? _choices.New(slot) : _choices.Existing(playerId, slot);
}

void TitlePlayerSelectionGroupBase::GoBack() {
    GetNode()->SetActive(false);
    _backFunc();
}

} // namespace Tarvish
