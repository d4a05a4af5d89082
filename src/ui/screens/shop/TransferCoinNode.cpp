/*
 * A card for one player that shows a loading ring until the player's info arrives, then level,
 * name, clan and portrait. Set starts the request and SetContent swaps the ring for the content.
 * _targetPlayerId names the player the card stands for now, and both late answers and presses are
 * judged by it.
 */
#include "ui/screens/shop/TransferCoinNode.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(TransferCoinNode, _contentArea, _loadingRingArea, _button, _levelLabel, _nameLabel, _clanLabel,
                 _portraitTexture);

void TransferCoinNode::Set(const std::string& entityId, Clicked clicked) {
    _loadingRingArea->SetActive(true);
    _contentArea->SetActive(false);
    // Emptied while loading, so a press cannot reach the previous player's callback.
    _clicked = {};
    _targetPlayerId = entityId;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        entityId, {this, [this, clicked](const PlayerInfoManager::Info& info) {
                       // A card that now shows another character ignores a late answer.
                       if (!info || info->EntityId.empty() || info->EntityId != _targetPlayerId) return;
                       SetContent(*info, clicked);
                   }});
}

void TransferCoinNode::SetContent(const Info& info, Clicked clicked) {
    SetText(info.Level, info.GetNameFreq(20, "84847D"), info.ClanName);
    _contentArea->SetActive(true);
    _loadingRingArea->SetActive(false);
    _clicked = std::move(clicked);
    _targetPlayerId = info.EntityId;
    // The handler is added once, however often the card is filled. It reads _clicked and
    // _targetPlayerId at the press and so serves whichever player is shown.
    if (_button && !std::exchange(_isInit, true)) {
        _button->Clicked.Add(this, [this] {
            if (!_clicked) return;
            // The info is requested again, so the callback gets what is known at the press and not
            // what the card was filled with.
            PlayerInfoManager::Instance()->RequestPlayerInfo(_targetPlayerId,
                                                             {this, [this](const PlayerInfoManager::Info& known) {
                                                                  // Tested a second time because Set may have emptied
                                                                  // it while the request ran.
                                                                  if (_clicked && known) _clicked(*known);
                                                              }});
        });
    }
    PortraitBuilder::Set(info.GetPortraitArgument(), *_portraitTexture);
}

void TransferCoinNode::SetText(int level, const std::string& name, const std::string& clanName) {
    _levelLabel->SetText(L10N::T::_("{0:lv:}", level));
    _nameLabel->SetText(name);
    if (clanName.empty()) {
        _clanLabel->SetText(L10N::T::_("부족 미가입"));
        _clanLabel->SetColor(PresetColor::UIDarkOrange);
    } else {
        // The clan name is escaped so that brackets in it are shown as text and not read as
        // markup, as the icon's tag is.
        _clanLabel->SetText(L10N::T::Format("{0} {1}", "[icon=tribalwar_icon_flag]", EscapeMarkup(clanName)));
        _clanLabel->SetColor(PresetColor::UIMoreLightGray);
    }
}

} // namespace Tarvish
