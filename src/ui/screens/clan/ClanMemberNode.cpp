/*
 * Fills one row for a member or an applicant and sends the row's answers to the clan system. Set
 * stores the member, settles from the role which labels and buttons stand, then asks for the
 * player's info; ShowPlayer draws it and asks in turn for the connection state. Both answers may
 * come after the row has been given to someone else, so each is checked against the id that the
 * row holds by then.
 */
#include "ui/screens/clan/ClanMemberNode.h"

#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/clan/MemberRoleExtension.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMemberNode, _nameLabel, _levelLabel, _connectionLabel, _rankLabel, _portrait, _acceptButton,
                 _rejectButton);

using L10N::T::_;

namespace {

constexpr int FreqSize = 21;
constexpr int BoxFreqSize = 24;

} // namespace

std::string ClanMemberNode::RoleName(const Messages::MemberRole& role) {
    return MemberRoleExtension::GetName(role);
}

void ClanMemberNode::OnAwake() {
    _acceptButton->SetText(_("수락"));
    _rejectButton->SetText(_("거절"));
    // Reads _member when pressed, so the one subscription made here serves whichever applicant the
    // row holds by then.
    _acceptButton->Clicked.Add(this, [this] { ClanSystem::ApproveApplier(_member.EntityId); });
    _rejectButton->Clicked.Add(this, &ClanMemberNode::Refuse);
    if (auto* portrait = _portrait->GetNode()->Get<Selectable>())
        portrait->Clicked.Add(this, [this] {
            if (_playerInfo && _playerInfo->Valid) PlayerInfoPopup::RequestShow(_playerInfo->EntityId, {});
        });
}

void ClanMemberNode::Set(const Logic::Clan::Member& member) {
    _member = member;
    const auto& clan = ClanSystem::Instance()->PlayerClan();
    // No tribe and no role of that id both give null, and the row then shows the two buttons in
    // place of the rank.
    const Messages::MemberRole* role = clan ? clan->FindRole(member.RoleId) : nullptr;
    _rankLabel->GetNode()->SetActive(role != nullptr);
    if (role) _rankLabel->SetText(RoleName(*role));
    _acceptButton->GetNode()->SetActive(!role);
    _rejectButton->GetNode()->SetActive(!role);
    // Cleared before the request, so that the check after it can tell whether the answer came
    // during the call; if it did not, the row is blanked instead of showing the former player.
    _playerInfo = nullptr;
    const std::string id = member.EntityId;
    PlayerInfoManager::Instance()->RequestPlayerInfo(id, {this, [this, id](const PlayerInfoManager::Info& info) {
                                                              if (_member.EntityId == id) ShowPlayer(info);
                                                          }});
    if (!_playerInfo) ShowPlayer(nullptr);
}

void ClanMemberNode::ShowPlayer(const std::shared_ptr<const PlayerInfo>& info) {
    _playerInfo = info;
    const bool valid = info && info->Valid;
    _levelLabel->GetNode()->SetActive(valid);
    _portrait->GetNode()->SetActive(valid);
    // The connection comes with a later answer; until then the former player's state must not
    // stand here.
    _connectionLabel->SetText("");
    if (!valid) return _nameLabel->SetText("");
    const bool self = info->EntityId == GameManager::PlayerId;
    _nameLabel->SetText(
        L10N::T::Format(self ? "[c][FFD85B]{0}[-][/c]" : "{0}", info->GetNameFreq(FreqSize, "FFFFFF7F")));
    _levelLabel->SetText(LocalizeUtil::FormatLevel(info->Level));
    PortraitBuilder::Set(info->GetPortraitArgument(), *_portrait);
    const std::string id = info->EntityId;
    PlayerInfoManager::Instance()->GetPlayerConnected(id, {this, [this, id](const PlayerConnected& connected) {
                                                               if (_member.EntityId == id)
                                                                   _connectionLabel->SetText(
                                                                       connected.GetConnectedString());
                                                           }});
}

// Name and id are taken before the box opens: the row may hold another applicant by the time of
// the answer, and the refusal must go to the one named. Without valid info the question carries an
// empty name.
void ClanMemberNode::Refuse() {
    const std::string name = _playerInfo && _playerInfo->Valid ? _playerInfo->GetNameFreq(BoxFreqSize) : std::string();
    const std::string id = _member.EntityId;
    if (MessageBox* box = UIManager::GetMessageBox())
        box->Show(_("<em>{0}</em> 님의 부족 가입 신청을 거절하시겠습니까?", name),
                  MessageBox::OnOkCancel{Forever(), [id](bool confirmed) {
                                             if (confirmed) ClanSystem::DropApplier(id);
                                         }});
}

} // namespace Tarvish::UI
