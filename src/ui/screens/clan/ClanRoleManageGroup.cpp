#include "ui/screens/clan/ClanRoleManageGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/clan/ClanMembersPage.h"
#include "ui/screens/clan/MemberRoleEditWidget.h"
#include "ui/screens/clan/MemberRoleList.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanRoleManageGroup, _roleList, _roleEditWidget);

using L10N::T::_;
using Shared::Clan::UserType;

std::vector<Messages::MemberRole> ClanRoleManageGroup::Destinations(const Logic::Clan::Clan& clan, int removedId,
                                                                    const Messages::MemberRole& viewer) {
    std::vector<Messages::MemberRole> roles;
    for (const auto& [id, role] : clan.RoleInfos())
        if (id != removedId && (role.Grade >= viewer.Grade || viewer.UserType == UserType::Root)) roles.push_back(role);
    return roles;
}

void ClanRoleManageGroup::OnAwake() {
    UIBase::OnAwake();
    _roleList->EditClicked.Add(this, &ClanRoleManageGroup::ShowEditor);
    _roleList->RoleAdded.Add(this, &ClanRoleManageGroup::AddRole);
    _roleList->RoleOrderUpdated.Add(
        this, [](const std::vector<int>& order) { ClanSystem::SetMemberRoleGrades(order, {Forever(), [](bool) {}}); });
    _roleEditWidget->RoleChanged.Add(this, &ClanRoleManageGroup::ChangeRole);
    _roleEditWidget->RoleRemoved.Add(this, &ClanRoleManageGroup::RemoveRole);
}

void ClanRoleManageGroup::Open(std::shared_ptr<Logic::Clan::Clan> clan) {
    _clan = std::move(clan);
    Open();
    ShowList();
}

void ClanRoleManageGroup::ShowList() {
    _roleEditWidget->GetNode()->SetActive(false);
    _roleList->GetNode()->SetActive(true);
    _roleList->Set(_clan);
    HasBack = false;
}

void ClanRoleManageGroup::ShowEditor(const Messages::MemberRole& role) {
    _roleList->GetNode()->SetActive(false);
    _roleEditWidget->GetNode()->SetActive(true);
    _roleEditWidget->Set(role);
    HasBack = true;
}

bool ClanRoleManageGroup::IsEditing() const {
    return _roleEditWidget->GetNode()->IsActive();
}

bool ClanRoleManageGroup::TryClose() {
    if (IsEditing()) {
        ShowList();
        return false;
    }
    return UIBase::TryClose();
}

void ClanRoleManageGroup::AddRole() {
    if (!_clan) return;
    int id = 0, grade = 0;
    for (const auto& [roleId, role] : _clan->RoleInfos()) {
        id = std::max(id, roleId + 1);
        grade = std::max(grade, role.Grade + 1);
    }
    ShowEditor({.Id = id, .Grade = grade, .UserType = UserType::Normal});
}

void ClanRoleManageGroup::ChangeRole(const Messages::MemberRole& role) {
    if (std::exchange(_isModifying, true)) return;
    ClanSystem::SetMemberRoleInfo(role, {this, [this](bool success) {
                                             _isModifying = false;
                                             if (!success) return;
                                             _clan = ClanSystem::Instance()->PlayerClan();
                                             ShowList();
                                         }});
}

void ClanRoleManageGroup::RemoveRole(int roleId) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (!_clan || !local || local->Clan.ClanId != _clan->Id) return;
    const Messages::MemberRole* mine = _clan->FindRole(local->Clan.RoleId);
    const Messages::MemberRole* removed = _clan->FindRole(roleId);
    auto* selector = UIManager::Popup() ? UIManager::Popup()->Tooltip<GenericSelector>() : nullptr;
    if (!mine || !removed || !selector) return;
    const std::vector<Messages::MemberRole> destinations = Destinations(*_clan, roleId, *mine);
    if (destinations.empty())
        return UIManager::SystemMsg(_("해당 등급을 옮길 수 있는 곳이 없습니다"), ClanSystem::MessageSeconds);
    selector->ResetArguments();
    selector->SetTitle(_("부족원의 새로운 등급을 정해주세요."));
    selector->SetInfo(
        L10N::T::Format("[size=30]<em>{0}</em>[/size]\n[size=4] [/size]\n[size=20][FFFFFF7F]{1}[-][/size]",
                        ClanMemberNode::RoleName(*removed), ClanMembersPage::PermissionSummary(*removed)));
    for (const Messages::MemberRole& role : destinations)
        selector->AddItem(L10N::T::Format("{0}\n[size=20][777163]{1}", ClanMemberNode::RoleName(role),
                                          ClanMembersPage::PermissionSummary(role)));
    selector->SetSelected(
        GenericSelector::OnSelected{this, [this, roleId, destinations](int index) {
                                        if (index < 0 || index >= static_cast<int>(destinations.size())) return;
                                        ClanSystem::RemoveMemberRole(roleId, destinations[index].Id,
                                                                     {this, [this](bool success) {
                                                                          if (!success) return;
                                                                          _clan = ClanSystem::Instance()->PlayerClan();
                                                                          ShowList();
                                                                      }});
                                    }});
    selector->Show();
}

} // namespace Tarvish::UI
