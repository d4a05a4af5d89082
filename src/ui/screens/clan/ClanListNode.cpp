/*
 * Fills a row in two steps. Set settles the button, the waiting mark and the emblem at once from
 * the id and the player's own standing, then asks ClanSystem for the tribe; ShowInfo writes the
 * name, level and members when the answer comes. _clanId holds the tribe the row shows now, so
 * that a late answer for an earlier one is dropped.
 */
#include "ui/screens/clan/ClanListNode.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanListNode, _emblem, _nameLabel, _levelLabel, _numberLabel, _button, _waitingLabel, _isWaitingNode);

using L10N::T::_;

void ClanListNode::OnAwake() {
    _button->Clicked.Add(this, [this] { ButtonClicked.Raise(_clan); });
    _waitingLabel->Clicked.Add(this,
                               [] { UIManager::SystemMsg(_("가입 대기 중입니다."), ClanSystem::MessageSeconds); });
}

void ClanListNode::Set(const std::string& clanId, const std::string& buttonText) {
    _clanId = clanId;
    const ClanSystem& system = *ClanSystem::Instance();
    bool showButton = !buttonText.empty(), showWaiting = false;
    if (showButton) {
        _button->SetText(buttonText);
        if (system.PlayerClan()) {
            const bool own = clanId == system.PlayerClan()->Id;
            _button->SetDisabled(own);
            // The player's own tribe keeps its button node active but invisible and disabled; the
            // other branch has to restore both, as a row may be set again for another tribe.
            _button->GetNode()->Get<UIWidget>()->SetAlpha(own ? 0 : 1);
        } else if (!_isWaitingNode && system.WaitingClan() && system.WaitingClan()->Id == clanId) {
            showButton = false;
            showWaiting = true;
        } else {
            _button->SetDisabled(false);
            _button->GetNode()->Get<UIWidget>()->SetAlpha(1);
        }
    }
    _button->GetNode()->SetActive(showButton);
    _waitingLabel->GetNode()->SetActive(showWaiting);
    _emblem->Show(clanId);

    // Cleared before the request, because the answer may come within the call itself. The check
    // after it blanks the labels only if it did not, so that they never show the previous tribe.
    _clan = nullptr;
    ClanSystem::GetClanInfo(clanId, {this, [this, clanId](const ClanPtr& clan) {
                                         if (_clanId == clanId) ShowInfo(clan);
                                     }});
    if (!_clan || _clan->Id != clanId) {
        _nameLabel->SetText("");
        _levelLabel->SetText("");
        _numberLabel->SetText("");
    }
}

void ClanListNode::ShowInfo(const ClanPtr& clan) {
    // An unknown tribe leaves _clan null, and the row's button then raises a null tribe.
    if (!clan || clan == ClanSystem::InvalidClan()) return;
    _clan = clan;
    _nameLabel->SetText(EscapeMarkup(clan->Name));
    _levelLabel->SetText(LocalizeUtil::FormatLevel(clan->Level));
    _numberLabel->SetText(L10N::T::Format("{0} / {1}", clan->MemberCount(), clan->Capacity));
}

} // namespace Tarvish::UI
