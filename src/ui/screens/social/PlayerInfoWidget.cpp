/*
 * Fills a row with what two separate requests bring in about one player. Set stores the id and the
 * mask, then asks for the player's record and, where the row has a label for it, the online
 * status; OnPlayer and OnConnectedInfo write the answers into the parts the row has. An answer may
 * come while Set still runs or later, so two flags tell Set what to hide for now. A press opens
 * the profile, if the row is set to, and then tells the listeners.
 */
#include "ui/screens/social/PlayerInfoWidget.h"

#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/social/AccessRightsSettingPopup.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerInfoWidget, _button, _portraitTexture, _levelLabel, _nameLabel, _clanLabel, _connectLabel,
                 _regionNameLabel, _regionInfoLabel, _relationButton, _pioneerGradeLabel, _showProfileToolTip);

namespace {

constexpr int FreqSize = 21;
constexpr auto FreqColor = "FFFFFF7F";

// A null part is passed over, so callers can hand in the link of a part the row does not have.
void Show(Component* part, bool shown) {
    // What the row leaves out when it stands upright stays out, whatever the player's record holds.
    if (part) part->GetNode()->SetActive(shown && !PortraitLayout::KeepsHidden(*part->GetNode()));
}

} // namespace

void PlayerInfoWidget::OnAwake() {
    if (_button) _button->Clicked.Add(this, &PlayerInfoWidget::OnClick);
    // The id is read at the press, so one binding serves each player the row comes to show.
    if (_relationButton) _relationButton->Clicked.Add(this, [this] { AccessRightsSettingPopup::ShowFor(_entityId); });
}

void PlayerInfoWidget::Set(const std::string& entityId, Visible visible) {
    // The flags must fall before the requests go out: an answer that comes at once raises them
    // again, and the checks at the end of Set rely on that.
    _valid = _connectedValid = false;
    _visibleFlag = visible;
    _entityId = entityId;
    // The lambda keeps its own copy of the id. When a row goes from A to B, A's late answer finds
    // B in _entityId and does nothing.
    PlayerInfoManager::Instance()->RequestPlayerInfo(entityId,
                                                     {this, [this, entityId](const PlayerInfoManager::Info& info) {
                                                          if (_entityId == entityId) OnPlayer(*info);
                                                      }});
    // Without the label nothing is asked, which is why OnConnectedInfo may use the label
    // unchecked.
    if (_connectLabel && HasFlag(visible, Visible::Connected))
        PlayerInfoManager::Instance()->GetPlayerConnected(entityId,
                                                          {this, [this, entityId](const PlayerConnected& connected) {
                                                               if (_entityId == entityId) OnConnectedInfo(connected);
                                                           }});
    // Hides the last player's data until the answer comes. Without the check this would also hide
    // what OnPlayer has just filled in.
    if (!_valid) ShowPlayerParts(false);
    if (!_connectedValid) Show(_connectLabel.Get(), false);
}

void PlayerInfoWidget::ShowPlayerParts(bool shown) {
    for (Component* part : std::initializer_list<Component*>{
             _portraitTexture.Get(), _levelLabel.Get(), _nameLabel.Get(), _clanLabel.Get(), _regionNameLabel.Get(),
             _regionInfoLabel.Get(), _relationButton.Get(), _pioneerGradeLabel.Get()})
        Show(part, shown);
}

void PlayerInfoWidget::OnPlayer(const PlayerInfo& info) {
    // _valid stays false here, so Set hides the parts when the record it gets at once is not
    // valid.
    if (!info.Valid) return;
    _valid = true;
    if (_portraitTexture) {
        Show(_portraitTexture.Get(), true);
        PortraitBuilder::Set(info.GetPortraitArgument(), *_portraitTexture);
    }
    if (_levelLabel) {
        Show(_levelLabel.Get(), true);
        _levelLabel->SetText(LocalizeUtil::FormatLevel(info.Level));
    }
    if (_nameLabel) {
        Show(_nameLabel.Get(), true);
        _nameLabel->SetText(info.GetNameFreq(FreqSize, FreqColor));
    }
    if (_clanLabel) {
        Show(_clanLabel.Get(), HasFlag(_visibleFlag, Visible::Clan));
        // The tribe's name is escaped so that it shows as written instead of acting as markup in
        // the label.
        _clanLabel->SetText(EscapeMarkup(info.ClanName));
    }
    if (_regionNameLabel) {
        Show(_regionNameLabel.Get(), HasFlag(_visibleFlag, Visible::RegionName));
        _regionNameLabel->SetText(EscapeMarkup(info.RegionName()));
    }
    if (_regionInfoLabel) {
        Show(_regionInfoLabel.Get(), HasFlag(_visibleFlag, Visible::RegionInfo));
        // Without an island the text is emptied, so a recycled row does not keep the last
        // player's.
        _regionInfoLabel->SetText(info.Region
                                      ? L10N::T::Format("{0} {1}", LocalizeUtil::FormatLevel(info.Region->Level()),
                                                        L10N::T::GetName(info.Region->MajorBiome()))
                                      : std::string());
    }
    if (_pioneerGradeLabel) {
        Show(_pioneerGradeLabel.Get(), HasFlag(_visibleFlag, Visible::PioneerGrade));
        // A grade of 3 gives the icon followed by 3, while 0 gives the word for none instead of a
        // zero.
        _pioneerGradeLabel->SetText(info.PioneerGrade != 0 ? L10N::T::Format("[icon=icon_pg] {0}", info.PioneerGrade)
                                                           : L10N::T::_("없음"));
    }
    if (_relationButton) {
        Show(_relationButton.Get(), true);
        const auto friendly = SocialSystem::Instance()->GetFriendly(_entityId);
        if (friendly != Shared::Player::FriendType::Invalid)
            _relationButton->SetText(friendly == Shared::Player::FriendType::BestFriend ? L10N::T::_("친한 친구")
                                                                                        : L10N::T::_("친구"));
    }
}

void PlayerInfoWidget::OnConnectedInfo(const PlayerConnected& connected) {
    _connectedValid = true;
    Show(_connectLabel.Get(), true);
    _connectLabel->SetText(connected.GetConnectedString());
}

void PlayerInfoWidget::OnClick() {
    if (_showProfileToolTip) ShowProfileTooltip();
    Clicked.Raise(_entityId);
}

void PlayerInfoWidget::ShowProfileTooltip() {
    PlayerInfoPopup::RequestShow(_entityId, {this, [](PlayerInfoPopup& popup) { popup.ShowCentred(); }});
}

} // namespace Tarvish
