#include "ui/screens/clan/MemberRoleList.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/clan/ClanMembersPage.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(MemberRoleNode, _nameLabel, _permissionLabel, _upButton, _downButton, _roleEditButton);
DEFINE_COMPONENT(MemberRoleList, _scrollView, _baseRoleNode, _addRoleButton, _infoLabel);

using L10N::T::_;
using Shared::Clan::UserType;

namespace {

/// What a row holds above and below its rights: the name over them, and a margin under them.
constexpr int RightsFrame = 62;

} // namespace

bool MemberRoleNode::IsLocked(const Messages::MemberRole& role, const std::optional<Messages::MemberRole>& myRole) {
    if (!myRole) return true;
    if (myRole->UserType == UserType::Root) return false;
    return role.Grade < myRole->Grade;
}

std::string MemberRoleNode::PermissionText(const Messages::MemberRole& role) {
    return L10N::T::Format("[preset=round_box?{1}] {0}", ClanMembersPage::PermissionNames(role), _("권한"));
}

void MemberRoleNode::OnAwake() {
    _upButton->Clicked.Add(this, [this] { MoveClicked.Raise(*this, -1); });
    _downButton->Clicked.Add(this, [this] { MoveClicked.Raise(*this, 1); });
    _roleEditButton->Clicked.Add(this, [this] { EditClicked.Raise(*this); });
}

int MemberRoleNode::Set(const Messages::MemberRole& role, const std::optional<Messages::MemberRole>& myRole) {
    _role = role;
    _nameLabel->SetText(ClanMemberNode::RoleName(role));
    _permissionLabel->SetText(PermissionText(role));
    const bool locked = IsLocked(role, myRole);
    const bool root = role.UserType == UserType::Root;
    _upButton->SetDisabled(locked || root);
    _downButton->SetDisabled(locked || root);
    _roleEditButton->SetDisabled(locked);
    return static_cast<int>(_permissionLabel->PrintedSize().y) + RightsFrame;
}

void MemberRoleList::OnAwake() {
    _view = _scrollView->Initialize<Messages::MemberRole, MemberRoleNode>(
        [this](MemberRoleNode& node, const Messages::MemberRole& role) { node.Set(role, _myRole); },
        [this](MemberRoleNode& node) {
            node.EditClicked.Add(this, [this](MemberRoleNode& row) { EditClicked.Raise(row.Role()); });
            node.MoveClicked.Add(this, [this](MemberRoleNode& row, int direction) { Move(row.Role().Id, direction); });
        });
    _infoLabel->SetText(L10N::T::Format("[icon=icon_make_alert] {0}", _("등급의 순서를 변경할 수 있습니다.")));
    _addRoleButton->Clicked.Add(this, [this] { RoleAdded.Raise(); });
    _rowHeight = _baseRoleNode->GetNode()->Get<UIWidget>()->Height();
    // Opened again, the screen starts from the top of the list.
    if (auto* host = GetNode()->GetInParents<UIBase>())
        host->OnCloseSucceed.Add(this, [this] { _scrollView->ResetPosition(); });
}

void MemberRoleList::OnEnable() {
    Component::OnEnable();
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, [this] {
        _clan = ClanSystem::Instance()->PlayerClan();
        Refresh();
    });
}

void MemberRoleList::OnDisable() {
    if (ClanSystem::HasInstance()) ClanSystem::Instance()->ClanInfoUpdated.RemoveAll(this);
    if (std::exchange(_isDirtyRoleOrder, false) && _clan) {
        std::vector<int> before;
        for (const auto& [id, role] : _clan->RoleInfos()) before.push_back(id);
        if (before != _roleOrder) RoleOrderUpdated.Raise(_roleOrder);
    }
    Component::OnDisable();
}

void MemberRoleList::Set(std::shared_ptr<Logic::Clan::Clan> clan) {
    _clan = std::move(clan);
    Refresh();
}

void MemberRoleList::Refresh() {
    _myRole.reset();
    _roleOrder.clear();
    if (!_clan) return Bind();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (local && local->Clan.ClanId == _clan->Id)
        if (const Messages::MemberRole* mine = _clan->FindRole(local->Clan.RoleId)) _myRole = *mine;
    _isDirtyRoleOrder = true;
    for (const auto& [id, role] : _clan->RoleInfos()) _roleOrder.push_back(id);
    Bind();
}

void MemberRoleList::Move(int roleId, int direction) {
    if (direction == 0 || !_clan) return;
    const auto at = std::ranges::find(_roleOrder, roleId);
    if (at == _roleOrder.end()) return;
    const int from = static_cast<int>(at - _roleOrder.begin());
    const int to = from + direction;
    if (to < 0 || to >= static_cast<int>(_roleOrder.size())) return;
    const Messages::MemberRole* other = _clan->FindRole(_roleOrder[to]);
    if (other && other->UserType == UserType::Root) return;
    std::swap(_roleOrder[from], _roleOrder[to]);
    Bind();
}

void MemberRoleList::Bind() {
    std::vector<Messages::MemberRole> roles;
    if (_clan)
        for (const int id : _roleOrder)
            if (const Messages::MemberRole* role = _clan->FindRole(id)) roles.push_back(*role);
    // Every row is as tall as the one with the most rights needs, so that none of them shrinks its words to fit.
    int tallest = _rowHeight;
    for (const Messages::MemberRole& role : roles) tallest = std::max(tallest, _baseRoleNode->Set(role, _myRole));
    UIWidget& row = *_baseRoleNode->GetNode()->Get<UIWidget>();
    if (row.Height() != tallest) _scrollView->NodeResize({row.Width(), tallest});
    if (_view) _view->SetList(roles);
}

} // namespace Tarvish::UI
