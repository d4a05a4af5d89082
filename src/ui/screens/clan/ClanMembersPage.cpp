/*
 * Shows the tribe's members and applicants from copies of the clan system's lists and offers
 * actions on one selected member. Refresh, run on enabling and on each clan update, takes the
 * copies, shows them at once, then asks for the players' infos and shows them again sorted. Select
 * is where a selection is put in place: it works out the allowed actions from the viewer's role,
 * and ShowActions turns them into buttons and the bar. A press goes through RunAction to a
 * question or selector and then to ClanSystem; the lists themselves change only with the next
 * Refresh.
 */
#include "ui/screens/clan/ClanMembersPage.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/clan/ClanRoleManageGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMembersPage, _tabs, _list, _rankField, _noApplier, _bottomBar, _manageRoleButton, _actionButtons);

using L10N::T::_;
using Logic::Clan::Member;
using Shared::Clan::Permissions;
using Shared::Clan::UserType;

namespace {

constexpr int BoxFreqSize = 24;
constexpr int TabWidth = 260;
constexpr float BarFadeSeconds = 0.2f;
/// The actions that part a member from the tribe.
constexpr Color LeaveTint{221 / 255.0f, 92 / 255.0f, 86 / 255.0f, 1};

// The name comes back untranslated; the caller passes it through _() when it sets the button's
// text.
const char* ActionName(ClanMembersPage::ClanAction action) {
    switch (action) {
    case ClanMembersPage::ClanAction::Kick: return L10N::T::N_("추방");
    case ClanMembersPage::ClanAction::Leave: return L10N::T::N_("탈퇴");
    case ClanMembersPage::ClanAction::PromoteMember: return L10N::T::N_("등급 변경");
    case ClanMembersPage::ClanAction::PlayerInfo: return L10N::T::N_("캐릭터 정보");
    }
    return "";
}

const char* PermissionName(Permissions permission) {
    switch (permission) {
    case Permissions::ApproveMember: return L10N::T::N_("가입 승인");
    case Permissions::PromoteMember: return L10N::T::N_("등급 변경");
    case Permissions::EditClanInfo: return L10N::T::N_("부족 정보 수정");
    case Permissions::OccupyWarphole: return L10N::T::N_("워프홀 점령");
    case Permissions::Research: return L10N::T::N_("부족 연구");
    default: return "";
    }
}

// Null while there is no popup group, so callers test the result before use.
LoadingRingWidget* Ring() {
    return UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
}

const PlayerInfo& Cached(const std::string& entityId) {
    return *PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
}

} // namespace

// Compares grade first, lowest number first, and puts members whose role is known before those
// without. Equal ones go on to level and name, which come from the info cache, so this belongs
// after the infos have been requested and answered. Members that still tie keep their former
// order.
void ClanMembersPage::Sort(const Logic::Clan::Clan& clan, std::vector<Member>& members) {
    std::ranges::stable_sort(members, [&clan](const Member& x, const Member& y) {
        const Messages::MemberRole* xr = clan.FindRole(x.RoleId);
        const Messages::MemberRole* yr = clan.FindRole(y.RoleId);
        if (xr && yr && xr->Grade != yr->Grade) return xr->Grade < yr->Grade;
        if ((xr != nullptr) != (yr != nullptr)) return xr != nullptr;
        const PlayerInfo& xi = Cached(x.EntityId);
        const PlayerInfo& yi = Cached(y.EntityId);
        // Within a grade, level 40 stands before level 35, and two of level 40 go by name. Someone
        // without valid info comes after those who have it.
        if (xi.Valid && yi.Valid) return xi.Level != yi.Level ? xi.Level > yi.Level : xi.Name < yi.Name;
        return xi.Valid && !yi.Valid;
    });
}

// A lower grade number ranks higher. Among grades 0 to 3 a viewer of grade 2 may give 2 and 3, the
// own grade included; a viewer of the Root type may give all four.
std::vector<Messages::MemberRole> ClanMembersPage::OfferedRoles(const Logic::Clan::Clan& clan,
                                                                const Messages::MemberRole& viewer) {
    std::vector<Messages::MemberRole> offered;
    for (const auto& [id, role] : clan.RoleInfos())
        if (role.Grade >= viewer.Grade || viewer.UserType == UserType::Root) offered.push_back(role);
    return offered;
}

std::string ClanMembersPage::PermissionNames(const Messages::MemberRole& role) {
    std::string names;
    for (const Permissions permission : Logic::Clan::Clan::AllPermissions())
        if (Logic::Clan::HasPermission(role, permission))
            names += (names.empty() ? "" : ", ") + _(PermissionName(permission));
    return names;
}

std::string ClanMembersPage::PermissionSummary(const Messages::MemberRole& role) {
    const std::string names = PermissionNames(role);
    return names.empty() ? _("권한 없음") : names;
}

void ClanMembersPage::OnAwake() {
    // The tabs are added in the order of the Tab enum, member 0 and applicant 1. The click
    // handler, Refresh and RefreshTab all convert between index and enum, so a new tab has to be
    // added in both places alike.
    _tabs->BeginLoad();
    _tabs->AddText(_("부족원"), std::string());
    _tabs->AddText(_("가입대기"), std::string());
    _tabs->EndLoadByFixedSize(TabWidth);
    _tabs->Clicked.Add(this, [this](int index) {
        if (index >= 0 && index <= static_cast<int>(Tab::Applier)) SelectTab(static_cast<Tab>(index));
    });
    _view = _list->Initialize<Member, ClanMemberNode>(
        [this](ClanMemberNode& node, const Member& member) {
            node.Set(member);
            // A row learns here whether it is the selected one, which is why Select redraws the
            // view after changing _selected.
            if (auto* selectable = node.GetNode()->Get<Selectable>())
                selectable->SetSelected(_selected && _selected->EntityId == member.EntityId);
        },
        [this](ClanMemberNode& node) {
            if (auto* selectable = node.GetNode()->Get<Selectable>())
                selectable->Clicked.Add(this, [this, row = Ref<ClanMemberNode>(&node)] {
                    if (row) OnNodeClicked(*row);
                });
        });
    _manageRoleButton->SetText(_("등급 관리"));
    _manageRoleButton->Clicked.Add(this, [] {
        if (auto* roles = UIManager::FindScript<ClanRoleManageGroup>())
            roles->Open(ClanSystem::Instance()->PlayerClan());
    });
    // A button's place in the list is its action: 0 Kick, 1 Leave, 2 PromoteMember, 3 PlayerInfo.
    // ShowActions relies on the same match, so the linked buttons must follow the enum's order.
    for (std::size_t index = 0; index < _actionButtons.size(); ++index) {
        const auto action = static_cast<ClanAction>(index);
        _actionButtons[index]->SetText(_(ActionName(action)));
        if (action == ClanAction::Kick || action == ClanAction::Leave) _actionButtons[index]->SetColor(LeaveTint);
        _actionButtons[index]->Clicked.Add(this, [this, action] { RunAction(action); });
    }
    // The list opens at its top again with the screen; until then an update keeps where the player had scrolled to.
    if (ClanGroup* screen = Screen()) screen->OnCloseSucceed.Add(this, [this] { _resetFlag = false; });
    // Starts hidden and transparent, in step with _barEnabled being false, so that the first
    // selection has something to fade in from.
    if (Node* bar = _bottomBar.Get()) {
        bar->SetActive(false);
        AnimationWidget::Get(bar, BarFadeSeconds, 0, true)->SetAlpha(0, false);
    }
}

void ClanMembersPage::OnEnable() {
    ClanMenuPage::OnEnable();
    // Updates are heard only while the page is enabled; the Refresh that follows catches up with
    // what changed before.
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, &ClanMembersPage::Refresh);
    Refresh();
}

void ClanMembersPage::OnDisable() {
    // The instance is asked for first, so that disabling the page after the system is gone does
    // not reach for it.
    if (ClanSystem::HasInstance()) ClanSystem::Instance()->ClanInfoUpdated.Remove(this, &ClanMembersPage::Refresh);
    // Only the selection is dropped here. The actions and the bar follow at the next Refresh, when
    // RefreshTab calls Select with nothing kept.
    _selected.reset();
    ClanMenuPage::OnDisable();
}

void ClanMembersPage::Refresh() {
    const auto clan = ClanSystem::Instance()->PlayerClan();
    if (!clan) return GetNode()->SetActive(false);
    _role.reset();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // The role counts only if the local player belongs to this very tribe. It is copied, so it
    // does not depend on the clan object afterwards. Without it the page offers no approval, no
    // role management and, for a selected member, just the profile and leaving.
    if (local && local->Clan.ClanId == clan->Id)
        if (const Messages::MemberRole* role = clan->FindRole(local->Clan.RoleId)) _role = *role;
    auto* memberTab = _tabs->Get(0);
    auto* applierTab = _tabs->Get(1);
    if (memberTab) memberTab->SetValue(L10N::T::Format("{0} / {1}", clan->MemberCount(), clan->Capacity));
    const bool mayApprove = _role && Logic::Clan::HasPermission(*_role, Permissions::ApproveMember);
    if (applierTab) {
        applierTab->GetNode()->SetActive(mayApprove);
        applierTab->SetValue(L10N::T::Format("{0}", clan->Appliers ? clan->Appliers->size() : 0));
    }
    _tabs->UpdateLayout(HorizontalTabList::FitStyle::FixedSize, TabWidth);
    // Losing the right to approve hides the applicant tab, so the page must not stay on it.
    if (!mayApprove) _currentTab = Tab::Member;
    _members = clan->Members.value_or(std::vector<Member>{});
    _appliers = clan->Appliers.value_or(std::vector<Member>{});
    // One request covers both lists, so the applicants are sorted too when the player turns to
    // their tab.
    std::vector<std::string> ids;
    for (const Member& member : _members) ids.push_back(member.EntityId);
    for (const Member& member : _appliers) ids.push_back(member.EntityId);
    RefreshTab();
    // Set after the first fill, not before: on a newly opened screen that fill must still see
    // false and go to the top, while the sorted fill later keeps the position.
    _resetFlag = true;
    if (ids.empty()) return;
    // The members stand in their order once their names and levels are known.
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(_list->GetNode());
    PlayerInfoManager::Instance()->RequestPlayerInfos(ids, {this, [this](const std::vector<PlayerInfoManager::Info>&) {
                                                                // Taken off before the check for a tribe, so that
                                                                // the ring also goes when the tribe was left while
                                                                // the request ran.
                                                                if (LoadingRingWidget* ring = Ring())
                                                                    ring->DetachFromWidget(_list->GetNode());
                                                                // Fetched again, since roles may have changed or the
                                                                // tribe may be gone since the request.
                                                                const auto clan = ClanSystem::Instance()->PlayerClan();
                                                                if (!clan) return;
                                                                Sort(*clan, _members);
                                                                Sort(*clan, _appliers);
                                                                RefreshTab();
                                                            }});
}

void ClanMembersPage::SelectTab(Tab tab) {
    _currentTab = tab;
    RefreshTab();
}

void ClanMembersPage::RefreshTab() {
    _tabs->Select(static_cast<int>(_currentTab));
    const std::vector<Member>& shown = _currentTab == Tab::Member ? _members : _appliers;
    _rankField->SetActive(_currentTab == Tab::Member);
    // The selection is carried over by id, and the copy from the new list replaces the old one, so
    // a changed role is taken up. Someone not in the shown list, as after a change of tab, is no
    // longer selected.
    std::optional<Member> kept;
    if (_selected)
        for (const Member& member : shown)
            if (member.EntityId == _selected->EntityId) kept = member;
    // Emptied while the list is filled, so that rows drawn meanwhile do not go by the old
    // selection; Select then puts the kept member back and redraws.
    _selected.reset();
    if (_view) _view->SetList(shown);
    if (!_resetFlag) _list->ResetPosition();
    Select(kept);
    _noApplier->SetActive(_currentTab == Tab::Applier && shown.empty());
    _manageRoleButton->GetNode()->SetActive(_role && Logic::Clan::HasPermission(*_role, Permissions::EditClanInfo));
}

void ClanMembersPage::SelectMember(const std::string& entityId) {
    const std::vector<Member>& shown = _currentTab == Tab::Member ? _members : _appliers;
    // Looks only in the tab that is shown. An unknown id or an applicant clears the selection.
    const auto found = std::ranges::find(shown, entityId, &Member::EntityId);
    Select(found == shown.end() || found->IsApplier ? std::nullopt : std::optional(*found));
}

void ClanMembersPage::OnNodeClicked(ClanMemberNode& node) {
    const Member& member = node.Member();
    if (member.IsApplier) return;
    // A second press on the selected row takes the selection away.
    if (_selected && _selected->EntityId == member.EntityId) return Select(std::nullopt);
    // The reference points into the row, but Select takes its argument by value, so the copy is
    // made before the redraw can refill that row.
    Select(member);
}

void ClanMembersPage::Select(std::optional<Member> member) {
    _selected = std::move(member);
    if (_view) _view->Redraw();
    _actions.clear();
    if (_selected) {
        _actions.push_back(ClanAction::PlayerInfo);
        const bool self = _selected->EntityId == GameManager::PlayerId;
        if (self) _actions.push_back(ClanAction::Leave);
        const auto clan = ClanSystem::Instance()->PlayerClan();
        if (_role && clan) {
            const Messages::MemberRole* theirs = clan->FindRole(_selected->RoleId);
            // The viewer's grade must rank as high as the member's or higher. With the right to
            // promote, grade 1 against grade 2 passes and gives PromoteMember; grade 2 against
            // grade 1 does not.
            if (Logic::Clan::HasPermission(*_role, Permissions::PromoteMember) && theirs &&
                _role->Grade <= theirs->Grade)
                _actions.push_back(ClanAction::PromoteMember);
            // Only a viewer of grade 0 may put others out; for the own row there is Leave instead.
            if (_role->Grade == 0 && !self) _actions.push_back(ClanAction::Kick);
        }
        // Brings the actions into the enum's order, which is also that of the buttons: PlayerInfo,
        // pushed first, ends up last.
        std::ranges::sort(_actions);
    }
    ShowActions();
}

void ClanMembersPage::ShowActions() {
    for (std::size_t index = 0; index < _actionButtons.size(); ++index)
        _actionButtons[index]->GetNode()->SetActive(std::ranges::find(_actions, static_cast<ClanAction>(index)) !=
                                                    _actions.end());
    // The bar fades in with a selection and out without one.
    const bool selected = _selected.has_value();
    if (selected) _bottomBar->SetActive(true);
    // Runs after the buttons have been switched on or off, so that the layout works from those now
    // active.
    if (auto* layout = _bottomBar->Get<RectLayoutComponent>()) layout->UpdateLayout();
    // Going from one selected member to another changes the buttons but does not fade the bar
    // again.
    if (selected == _barEnabled) return;
    _barEnabled = selected;
    AnimationWidget* fade = AnimationWidget::Get(_bottomBar.Get(), BarFadeSeconds, 0, true);
    if (fade)
        fade->SetAlpha(selected ? 1 : 0);
    else
        _bottomBar->SetActive(selected);
}

void ClanMembersPage::RunAction(ClanAction action) {
    if (!_selected) return;
    // A copy, since a refresh during the action may reset or replace _selected.
    const Member member = *_selected;
    switch (action) {
    case ClanAction::Kick: return Kick(member);
    case ClanAction::Leave: return Leave();
    case ClanAction::PromoteMember: return Promote(member);
    case ClanAction::PlayerInfo: return ShowProfile(member);
    }
}

void ClanMembersPage::Kick(const Member& member) {
    const std::string id = member.EntityId;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        id, {this, [id](const PlayerInfoManager::Info& info) {
                 MessageBox* box = UIManager::GetMessageBox();
                 // Putting someone out is not undone: always ask, even
                 // when the player's name could not be had.
                 const std::string name = info->Valid ? info->GetNameFreq(BoxFreqSize) : id;
                 if (!box) return;
                 // A bare id is escaped to show as plain text, while the formatted name goes in as
                 // it comes.
                 box->Show(_("정말 <em>{0}</em>{0:-을} 추방하시겠습니까?", info->Valid ? name : EscapeMarkup(name)),
                           MessageBox::OnOkCancel{Forever(), [id](bool confirmed) {
                                                      if (confirmed) ClanSystem::KickMember(id);
                                                  }});
             }});
}

void ClanMembersPage::Leave() {
    const auto clan = ClanSystem::Instance()->PlayerClan();
    MessageBox* box = UIManager::GetMessageBox();
    if (!clan || !box) return;
    // The tribe's name is escaped, so that markup characters in it show as text.
    box->Show(_("정말 <em>{0}</em> 부족을 떠나시겠습니까?", EscapeMarkup(clan->Name)),
              MessageBox::OnOkCancel{Forever(), [](bool confirmed) {
                                         if (confirmed) ClanSystem::LeaveClan();
                                     }});
}

void ClanMembersPage::Promote(const Member& member) {
    const auto clan = ClanSystem::Instance()->PlayerClan();
    auto* selector = UIManager::Popup() ? UIManager::Popup()->Tooltip<GenericSelector>() : nullptr;
    if (!clan || !_role || !selector) return;
    // The selector answers with an index into this list. The handler keeps its own copy, so the
    // index still means the role that was shown even if the tribe's roles change while the
    // selector is open.
    const std::vector<Messages::MemberRole> offered = OfferedRoles(*clan, *_role);
    selector->ResetArguments();
    selector->SetTitle(_("등급 변경"));
    for (std::size_t index = 0; index < offered.size(); ++index) {
        selector->AddItem(L10N::T::Format("{0}\n[size=20][777163]{1}", ClanMemberNode::RoleName(offered[index]),
                                          PermissionSummary(offered[index])));
        // Preselects the member's present role; if that is not among those offered, no default is
        // set.
        if (offered[index].Id == member.RoleId) selector->DefaultSelectedIndex(static_cast<int>(index));
    }
    const std::string id = member.EntityId;
    selector->SetSelected(GenericSelector::OnSelected{
        this, [offered, id](int index) {
            if (index < 0 || index >= static_cast<int>(offered.size())) return;
            const Messages::MemberRole role = offered[index];
            // Other roles are set at once. Root asks again first, because its holder gets every
            // right in the tribe and can change the viewer's own grade.
            if (role.UserType != UserType::Root) return ClanSystem::SetMemberRole(id, role.Id, {});
            // From here on only the id and the role are used, both held by value, so the question
            // does not need the page.
            PlayerInfoManager::Instance()->RequestPlayerInfo(
                id, {Forever(), [id, role](const PlayerInfoManager::Info& info) {
                         MessageBox* box = UIManager::GetMessageBox();
                         if (!box) return;
                         box->Show(_("<em>{0}</em>님을 <em>{1}</em> 등급으로 변경하시겠습니까?",
                                     info->Valid ? info->GetNameFreq(BoxFreqSize) : std::string(),
                                     ClanMemberNode::RoleName(role)),
                                   L10N::T::Format(
                                       "<alert>[icon=icon_make_alert]{0}</alert>",
                                       _("부족 내의 모든 권한을 보유하게 되며, 당신의 등급을 변경할 수 있습니다")),
                                   MessageBox::OnOkCancel{Forever(), [id, role](bool confirmed) {
                                                              if (confirmed) ClanSystem::SetMemberRole(id, role.Id, {});
                                                          }});
                     }});
        }});
    selector->Show();
}

void ClanMembersPage::ShowProfile(const Member& member) {
    PlayerInfoPopup::RequestShow(member.EntityId, {this, [](PlayerInfoPopup& popup) { popup.ShowCentred(); }});
}

} // namespace Tarvish::UI
