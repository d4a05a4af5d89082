// The screen of the tribe's roles: the list in rank order, and the editor of one role. It sends what the list and
// the editor decide: a new order, a changed or new role, and a removed role whose members move to another.
#pragma once

#include "net/messages/clan/Clan.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

class MemberRoleEditWidget;
class MemberRoleList;

class ClanRoleManageGroup : public UIBase {
    COMPONENT(ClanRoleManageGroup, UIBase)

public:
    void Open(std::shared_ptr<Logic::Clan::Clan> clan);
    using UIBase::Open;
    void ShowList();
    void ShowEditor(const Messages::MemberRole& role);
    bool IsEditing() const;
    /// The roles to which the members of a removed role may move: never one ranked above the player.
    static std::vector<Messages::MemberRole> Destinations(const Logic::Clan::Clan& clan, int removedId,
                                                          const Messages::MemberRole& viewer);

protected:
    void OnAwake() override;
    bool TryClose() override;

private:
    void AddRole();
    void ChangeRole(const Messages::MemberRole& role);
    void RemoveRole(int roleId);

    Link<MemberRoleList> _roleList;
    Link<MemberRoleEditWidget> _roleEditWidget;
    std::shared_ptr<Logic::Clan::Clan> _clan;
    bool _isModifying = false;
};

} // namespace Tarvish::UI
