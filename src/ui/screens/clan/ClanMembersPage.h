// The members of the player's tribe and its applicants, under two tabs. Members are listed by role grade, then by
// level and name. A selected member gets the actions that the player's role allows: the profile, leaving the tribe,
// a new role from the grade selector, putting out of the tribe.
#pragma once

#include "logic/clan/Clan.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/clan/ClanMenuPage.h"

#include <optional>
#include <vector>

namespace Tarvish {
class HorizontalTabList;
class SelectableButton;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanMemberNode;

class ClanMembersPage : public ClanMenuPage {
    COMPONENT(ClanMembersPage, ClanMenuPage)

public:
    NESTED_ENUM(Tab, Member, Applier);
    NESTED_ENUM(ClanAction, Kick, Leave, PromoteMember, PlayerInfo);

    void SelectTab(Tab tab);
    /// Selects the member of that id, or none.
    void SelectMember(const std::string& entityId);
    const std::vector<ClanAction>& Actions() const { return _actions; }
    /// Whether the bar of actions is shown, or on its way in.
    bool BarEnabled() const { return _barEnabled; }
    void RunAction(ClanAction action);

    /// Members in the page's order: role grade, then level and name.
    static void Sort(const Logic::Clan::Clan& clan, std::vector<Logic::Clan::Member>& members);
    /// The roles that a member of this role may give, in the tribe's order.
    static std::vector<Messages::MemberRole> OfferedRoles(const Logic::Clan::Clan& clan,
                                                          const Messages::MemberRole& viewer);
    /// The names of the role's rights, joined; empty for a role without any.
    static std::string PermissionNames(const Messages::MemberRole& role);
    /// The same, or that it has none.
    static std::string PermissionSummary(const Messages::MemberRole& role);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void RefreshTab();
    void OnNodeClicked(ClanMemberNode& node);
    void Select(std::optional<Logic::Clan::Member> member);
    void ShowActions();
    void Kick(const Logic::Clan::Member& member);
    void Leave();
    void Promote(const Logic::Clan::Member& member);
    void ShowProfile(const Logic::Clan::Member& member);

    Link<HorizontalTabList> _tabs;
    Link<QInfiniteScrollView> _list;
    Link<Node> _rankField;
    Link<Node> _noApplier;
    Link<Node> _bottomBar;
    Link<SelectableButton> _manageRoleButton;
    /// One a action, in the order of the actions.
    std::vector<Ref<SelectableButton>> _actionButtons;
    Ref<QInfiniteScrollView::View<Logic::Clan::Member, ClanMemberNode>> _view;
    Tab _currentTab = Tab::Member;
    std::vector<Logic::Clan::Member> _members;
    std::vector<Logic::Clan::Member> _appliers;
    std::optional<Logic::Clan::Member> _selected;
    std::optional<Messages::MemberRole> _role;
    std::vector<ClanAction> _actions;
    bool _barEnabled = false;
    /// Set by every refresh and cleared when the screen closes: a fill then keeps the list where it was scrolled.
    bool _resetFlag = false;
};

} // namespace Tarvish::UI
