// The roles of the player's tribe in rank order, each with its rights, the buttons that move it up or down and the
// one that edits it, and an entry that adds a role. A new order is reported once, when the list is left.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/clan/Clan.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {
class Selectable;
class UILabel;
} // namespace Tarvish

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

/// One role of the list.
class MemberRoleNode : public Component {
    COMPONENT(MemberRoleNode, Component)

public:
    Event<MemberRoleNode&> EditClicked;
    Event<MemberRoleNode&, int> MoveClicked;

    /// Shows the role and gives the height that the row needs for all of its rights.
    int Set(const Messages::MemberRole& role, const std::optional<Messages::MemberRole>& myRole);
    const Messages::MemberRole& Role() const { return _role; }
    /// A role may be changed only by a player ranked at or above it; none moves the founder's role.
    static bool IsLocked(const Messages::MemberRole& role, const std::optional<Messages::MemberRole>& myRole);
    /// The rights' box and the names of the rights that the role holds; the box alone for a role without any.
    static std::string PermissionText(const Messages::MemberRole& role);

private:
    void OnAwake() override;

    Link<UILabel> _nameLabel;
    Link<UILabel> _permissionLabel;
    Link<Selectable> _upButton;
    Link<Selectable> _downButton;
    Link<Selectable> _roleEditButton;
    Messages::MemberRole _role;
};

class MemberRoleList : public Component {
    COMPONENT(MemberRoleList, Component)

public:
    Event<> RoleAdded;
    Event<const std::vector<int>&> RoleOrderUpdated;
    Event<const Messages::MemberRole&> EditClicked;

    void Set(std::shared_ptr<Logic::Clan::Clan> clan);
    void Refresh();
    /// Moves a role by one place; nothing moves past the founder's role.
    void Move(int roleId, int direction);
    const std::vector<int>& Order() const { return _roleOrder; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind();

    Link<QInfiniteScrollView> _scrollView;
    /// The list's row template, on which each role is measured before the rows are bound.
    Link<MemberRoleNode> _baseRoleNode;
    Link<Selectable> _addRoleButton;
    Link<UILabel> _infoLabel;
    Ref<QInfiniteScrollView::View<Messages::MemberRole, MemberRoleNode>> _view;
    std::shared_ptr<Logic::Clan::Clan> _clan;
    std::optional<Messages::MemberRole> _myRole;
    /// The rows' height as designed, which the tallest role's rights may raise.
    int _rowHeight = 0;
    bool _isDirtyRoleOrder = false;
    std::vector<int> _roleOrder;
};

} // namespace Tarvish::UI
