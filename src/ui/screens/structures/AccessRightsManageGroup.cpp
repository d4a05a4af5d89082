/*
 * Edits a working copy of one estate's access rights, one audience a tab. Opening fetches the
 * licences, and OpenOn picks one, copies its rights, builds the tabs and shows the screen; for a
 * tribe's estate the tabs are built again once the tribe's roles are known. The page holds the
 * edits of the tab in view, and StorePage brings them into the copy before another tab or closing
 * takes over. TryClose then sends the whole copy if anything changed.
 */
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "logic/social/SocialSystem.h"

#include "core/text/L10N.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/clan/MemberRoleExtension.h"
#include "logic/estates/EstateSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/AccessRightsPage.h"
#include "ui/screens/structures/AccessRightsTab.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(AccessRightsManageGroup, _titleWidget, _tabScrollView, _accessRightsPage);

namespace {

using L10N::T::_;
using FriendType = Shared::Player::FriendType;
using AccessRights = Shared::Estate::AccessRights;

constexpr AccessRights EveryRight = AccessRights::Enter | AccessRights::UseFacility | AccessRights::Give |
                                    AccessRights::Take | AccessRights::Occupy | AccessRights::Destruct;

bool IsPlayerEstate(Shared::Estate::OwnerType owner) {
    return owner == Shared::Estate::OwnerType::Player || owner == Shared::Estate::OwnerType::PersonalPlayer;
}

// A missing friend table and a missing entry both read as None.
AccessRights FriendRights(const Messages::AccessRights& rights, FriendType type) {
    if (!rights.ForFriends) return AccessRights::None;
    const auto found = rights.ForFriends->find(type);
    return found != rights.ForFriends->end() ? found->second : AccessRights::None;
}

} // namespace

void AccessRightsManageGroup::OnStart() {
    _tabScrollView->Nodes.Init({this, [this](Node* node) {
                                    auto* tab = node->Get<AccessRightsTab>();
                                    tab->Clicked.Add(
                                        this, [this, tab] { ClickTab(_tabScrollView->Nodes.IndexOf(tab->GetNode())); });
                                }});
    _rights = {.ForOthers = AccessRights::None, .ForClanMembers = OrderedMap<int, AccessRights>{}};
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("권한 관리"));
    Close();
}

bool AccessRightsManageGroup::Open() {
    throw std::logic_error("The estate rights open only for an estate of the player's");
}

void AccessRightsManageGroup::Open(FriendType friendType, Callback<> onFailed) {
    // These numbers must match the order in GetAccessRights for a player's estate: best friends 0,
    // friends 1, and outsiders 2 for whatever else is passed.
    const int tab = friendType == FriendType::BestFriend ? 0 : friendType == FriendType::JustFriend ? 1 : 2;
    Open(OwnerType::Player, {}, std::move(onFailed), tab);
}

void AccessRightsManageGroup::Open(OwnerType owner, Callback<void(const Messages::EstateLicense&)> onChanged,
                                   Callback<> onFailed, int tabIndex) {
    // An owner turned away here gets no request, and neither callback runs.
    if (owner == OwnerType::Invalid || owner == OwnerType::System || static_cast<int>(owner) > 4) return;
    if (owner == OwnerType::ClanWarphole) owner = OwnerType::ClanEstate;
    EstateSystem::GetEstateLicenses(
        {this, [this, owner, onChanged, onFailed, tabIndex](const Messages::EstateLicenses& licenses) {
             OpenOn(licenses, owner, onChanged, onFailed, tabIndex);
         }});
}

void AccessRightsManageGroup::OpenOn(const Messages::EstateLicenses& licenses, OwnerType owner,
                                     Callback<void(const Messages::EstateLicense&)> onChanged, Callback<> onFailed,
                                     int tabIndex) {
    // Repeated from Open because OpenOn is public and can be called directly; a ClanWarphole is
    // edited through the licence of the tribe's estate.
    if (owner == OwnerType::ClanWarphole) owner = OwnerType::ClanEstate;
    const auto& license = owner == OwnerType::Player       ? licenses.UrbanEstate
                          : owner == OwnerType::ClanEstate ? licenses.ClanEstate
                                                           : licenses.PersonalEstate;
    // Without the licence there is nothing to edit: opening on the last one would write the new rights onto
    // another estate.
    if (!license) {
        if (onFailed) onFailed();
        return;
    }
    _license = *license;
    _onChanged = std::move(onChanged);
    // Forgets the tribe of the last estate, so its roles don't appear as tabs here. Until the new
    // tribe arrives, Roles is empty and a tribe's estate has the outsiders' tab alone.
    _ownerClan = nullptr;
    CopyRights();
    MakeTabList(tabIndex);
    UIBase::Open();
    if (_license.Type != OwnerType::ClanEstate) return;
    ClanSystem::GetClanInfo(_license.OwnerId,
                            {this,
                             [this, asked = _license.OwnerId, tabIndex](const ClanSystem::ClanPtr& clan) {
                                 // By the time of the reply the screen may be open on another
                                 // estate. The answer counts only if it is the tribe asked for and
                                 // that tribe still owns the licence being edited.
                                 if (!clan || clan->Id != asked || _license.OwnerId != asked) return;
                                 _ownerClan = clan;
                                 // The tab is asked for again because it may not have existed the
                                 // first time. With tab 1 and three roles, the first list holds
                                 // only outsiders at 0 and leaves the page unfilled; the second
                                 // has four tabs and selects the second role.
                                 MakeTabList(tabIndex);
                             }},
                            false, true);
}

// The pointers lead into the tribe's role table, so fetch them anew for each use and don't keep
// them past a change of _ownerClan.
std::vector<const Messages::MemberRole*> AccessRightsManageGroup::Roles() const {
    std::vector<const Messages::MemberRole*> roles;
    if (_ownerClan)
        for (const auto& [id, role] : _ownerClan->RoleInfos()) roles.push_back(&role);
    return roles;
}

// Starts the working copy afresh from _license, which itself stays as received. A licence without
// rights gives None to friends and outsiders and leaves the clan table empty.
void AccessRightsManageGroup::CopyRights() {
    _isChanged = false;
    _rights.ForClanMembers->clear();
    if (_license.AccessRights) {
        _rights.ForOthers = _license.AccessRights->ForOthers;
        _rights.ForFriends = _license.AccessRights->ForFriends;
        if (_license.AccessRights->ForClanMembers)
            for (const auto& [role, rights] : *_license.AccessRights->ForClanMembers)
                (*_rights.ForClanMembers)[role] = rights;
    } else {
        _rights.ForFriends = OrderedMap<FriendType, AccessRights>{{FriendType::JustFriend, AccessRights::None},
                                                                  {FriendType::BestFriend, AccessRights::None}};
        _rights.ForOthers = AccessRights::None;
    }
}

// Fixes the tab order that StorePage and MakeTabList rely on. A player's estate has best friends,
// friends, outsiders; a tribe's has its roles and then outsiders, so three roles take 0 to 2,
// outsiders 3, and 4 gives nothing.
std::optional<AccessRightsManageGroup::Tab> AccessRightsManageGroup::GetAccessRights(int index) const {
    if (IsPlayerEstate(_license.Type)) {
        switch (index) {
        case 0: return Tab{_("친한 친구"), FriendRights(_rights, FriendType::BestFriend), true};
        case 1: return Tab{_("친구"), FriendRights(_rights, FriendType::JustFriend), true};
        case 2: return Tab{_("외부인"), _rights.ForOthers, true};
        default: return std::nullopt;
        }
    }
    if (_license.Type != OwnerType::ClanEstate) return std::nullopt;
    const auto roles = Roles();
    if (index >= 0 && index < static_cast<int>(roles.size())) {
        const Messages::MemberRole& role = *roles[index];
        // A superuser role shows all the rights whatever the table says. Being not editable, it is
        // passed over by StorePage, so this display value never reaches the working copy.
        if (MemberRoleExtension::IsSuperuser(role)) return Tab{MemberRoleExtension::GetName(role), EveryRight, false};
        AccessRights granted = AccessRights::None;
        if (const auto& members = _rights.ForClanMembers; members && members->find(role.Id) != members->end())
            granted = members->at(role.Id);
        return Tab{MemberRoleExtension::GetName(role), granted, true};
    }
    if (index == static_cast<int>(roles.size())) return Tab{_("외부인"), _rights.ForOthers, true};
    return std::nullopt;
}

int AccessRightsManageGroup::TabCount() const {
    return _tabScrollView->Nodes.Count();
}

void AccessRightsManageGroup::MakeTabList(int index) {
    // Set before SelectTab runs, so that SelectTab sees no change of tab and doesn't call
    // StorePage. The page may still hold the rights of the estate edited before, and storing them
    // would write them into this one.
    _selectedTabIndex = index;
    _isLoaded = true;
    // The friend tabs count the friends of each level in the social record the player has.
    const auto friendsOf = [](FriendType type) {
        const auto& friends = SocialSystem::Instance()->Social().FriendEntities;
        return std::to_string(
            std::ranges::count_if(friends, [type](const auto& entry) { return entry.second == type; }));
    };
    const auto membersOf = [this](int roleId) {
        // Before the tribe or its member list is known, the count is 0.
        const auto& members = _ownerClan ? _ownerClan->Members : std::nullopt;
        return std::to_string(
            members ? std::ranges::count_if(*members, [roleId](const auto& member) { return member.RoleId == roleId; })
                    : 0);
    };
    // A column beside the page, or a row above it upright, where a column's height would show a single tab.
    _tabScrollView->ScrollView().MovementType =
        UIManager::IsPortraitWidget(*GetNode()) ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
    _tabScrollView->Nodes.BeginLoad();
    // Has no count of its own: the first index without an audience ends the list.
    for (int tab = 0;; ++tab) {
        const auto audience = GetAccessRights(tab);
        if (!audience) break;
        Node* node = _tabScrollView->Nodes.GetNext();
        node->SetActive(true);
        // The outsiders' tab keeps this first value: "0" on a player's estate, an empty text on a
        // tribe's.
        std::string count = IsPlayerEstate(_license.Type) ? std::string("0") : std::string();
        if (IsPlayerEstate(_license.Type) && tab < 2)
            count = friendsOf(tab == 0 ? FriendType::BestFriend : FriendType::JustFriend);
        // A role's tab counts the members who hold it; the outsiders' tab counts nobody.
        if (const auto roles = Roles(); _license.Type == OwnerType::ClanEstate && tab < std::ssize(roles))
            count = membersOf(roles[tab]->Id);
        node->Get<AccessRightsTab>()->Set(audience->Name, count);
    }
    _tabScrollView->Nodes.EndLoad();
    _tabScrollView->ResetPosition();
    SelectTab(_selectedTabIndex);
}

void AccessRightsManageGroup::SelectTab(int index) {
    if (!_isLoaded || index < 0) return;
    // Must come before the index changes, because StorePage files the page's rights under
    // _selectedTabIndex; after it, they would go to the audience of the new tab.
    if (index != _selectedTabIndex) StorePage();
    _selectedTabIndex = index;
    for (int tab = 0; tab < TabCount(); ++tab)
        _tabScrollView->Nodes.Get<AccessRightsTab>(tab)->SetSelected(tab == index);
    // An index without an audience leaves the page as it was, with no tab selected.
    if (const auto audience = GetAccessRights(index))
        _accessRightsPage->Set(audience->Name, _license.Type, audience->Rights, audience->Editable);
}

void AccessRightsManageGroup::ClickTab(int index) {
    // Selecting the tab in view fills the page again from what is stored: what was changed on it is stored first.
    if (_isLoaded) StorePage();
    SelectTab(index);
}

Node* AccessRightsManageGroup::TabNode(int index) const {
    return index >= 0 && index < TabCount() ? _tabScrollView->Nodes.Get<AccessRightsTab>(index)->GetNode() : nullptr;
}

void AccessRightsManageGroup::StorePage() {
    const auto audience = GetAccessRights(_selectedTabIndex);
    const AccessRights rights = _accessRightsPage->Rights;
    if (!audience || !audience->Editable || audience->Rights == rights) return;
    if (IsPlayerEstate(_license.Type)) {
        if (_selectedTabIndex == 2) {
            _rights.ForOthers = rights;
        } else {
            if (!_rights.ForFriends) _rights.ForFriends.emplace();
            (*_rights.ForFriends)[_selectedTabIndex == 0 ? FriendType::BestFriend : FriendType::JustFriend] = rights;
        }
    } else if (const auto roles = Roles(); _selectedTabIndex < static_cast<int>(roles.size())) {
        if (!_rights.ForClanMembers) _rights.ForClanMembers.emplace();
        (*_rights.ForClanMembers)[roles[_selectedTabIndex]->Id] = rights;
    } else {
        _rights.ForOthers = rights;
    }
    _isChanged = true;
}

bool AccessRightsManageGroup::TryClose() {
    if (IsOpened()) {
        // The tab in view may hold edits that no tab change has stored yet; without this they
        // would be missing from what is sent.
        StorePage();
        if (_isChanged) SendChanges();
    }
    return UIBase::TryClose();
}

void AccessRightsManageGroup::SendChanges() {
    // Both are copied for the callback, since _license and _rights may belong to another estate
    // when the reply comes. The lambda is mutable because it puts the new rights into its own
    // licence before passing it on.
    Messages::EstateLicense license = _license;
    const Messages::AccessRights rights = _rights;
    EstateSystem::SetEstateLicense(license.EstateId, rights, {this, [this, license, rights]() mutable {
                                                                  license.AccessRights = rights;
                                                                  if (_onChanged) _onChanged(license);
                                                              }});
}

} // namespace Tarvish
