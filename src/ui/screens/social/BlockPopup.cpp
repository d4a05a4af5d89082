/*
 * Shows a card for one player and flips that player's block state when the yes button is pressed.
 * Set stores the player, the success callback and the block state, and FillData and UpdateLayout
 * draw the card from them, so Set has to come before the card is filled. OnYes sends the request
 * and closes the card; the message and the caller's callback follow only on success. OnHide drops
 * the stored player and callback.
 */
#include "ui/screens/social/BlockPopup.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BlockPopup, _labelTitle, _texture, _textUserName, _warningWidget, _buttonYes, _buttonNo);

using L10N::T::_;

namespace {

constexpr int FreqSize = 21;
constexpr float MessageSeconds = 3;
/// Between the name and the warning under it.
constexpr int WarningGap = 8;

} // namespace

void BlockPopup::OnAwake() {
    TooltipBase::OnAwake();
    // The template's height is read once, before UpdateLayout first changes it. Read later, a card
    // already shortened would pass for the full one.
    if (const auto* card = GetNode()->Get<UIWidget>()) _fullHeight = card->Height();
    _buttonYes->Clicked.Add(this, &BlockPopup::OnYes);
    _buttonNo->SetText(_("취소"));
    _buttonNo->Clicked.Add(this, [this] { Hide(); });
}

void BlockPopup::Set(std::shared_ptr<const PlayerInfo> player, Callback<> onSuccess) {
    _playerInfo = std::move(player);
    _onSuccess = std::move(onSuccess);
    // False without a player. The title, the yes button, the warning and the success message all
    // follow this one value.
    _isBlocked = _playerInfo && SocialSystem::Instance()->IsBlocked(_playerInfo->EntityId);
}

void BlockPopup::FillData() {
    if (!_playerInfo) return;
    PortraitBuilder::Set(_playerInfo->GetPortraitArgument(), *_texture);
    _textUserName->SetText(_playerInfo->GetNameFreq(FreqSize));
    _labelTitle->SetText(_isBlocked ? _("차단을 해제하시겠습니까?") : _("차단하시겠습니까?"));
    // "해제" alone is also taking off what one wears: this one lifts a block.
    _buttonYes->SetText(_isBlocked ? L10N::T::GetParticularString("block", "해제") : _("차단"));
    _warningWidget->SetActive(!_isBlocked);
}

void BlockPopup::UpdateLayout() {
    // Lifting a block warns of nothing: the card closes up where the warning stood, the buttons under the name.
    auto* card = GetNode()->Get<UIWidget>();
    const auto* warning = _warningWidget->Get<UIWidget>();
    if (!card || !warning || _fullHeight <= 0) return;
    // Worked out from the full height and not the current one, so repeated layouts do not shrink
    // the card further. With a full height of 300 and a warning 60 high, the room is 68 and the
    // card gets 232; with the warning shown, the room is 0 and the card gets its 300 back.
    const int room = _warningWidget->IsActiveSelf() ? 0 : warning->Height() + WarningGap;
    card->SetHeight(_fullHeight - room);
    UIUtility::UpdateAnchors(GetNode());
}

TooltipBase::ShortcutButton BlockPopup::GetConfirmButton() const {
    return {.Button = _buttonYes.Get()};
}

void BlockPopup::OnYes() {
    if (!_playerInfo) return Hide();
    const bool wasBlocked = _isBlocked;
    // The name and the callback are copied because hiding clears the members, while the success
    // handler still needs both.
    const std::string name = _playerInfo->GetNameFreq(FreqSize);
    auto onSuccess = _onSuccess;
    const bool blocked = SocialSystem::Instance()->IsBlocked(_playerInfo->EntityId);
    SocialSystem::Instance()->Block(_playerInfo->EntityId, !blocked,
                                    {this, [wasBlocked, name, onSuccess] {
                                         UIManager::SystemMsg(wasBlocked ? _("{0} 님을 차단 해제했습니다.", name)
                                                                         : _("{0} 님을 차단했습니다.", name),
                                                              MessageSeconds);
                                         if (onSuccess) onSuccess();
                                     }});
    Hide();
}

void BlockPopup::OnHide() {
    TooltipBase::OnHide();
    _playerInfo.reset();
    _onSuccess = {};
}

} // namespace Tarvish
