// Edits one role of the tribe: its name and its rights, saved together, or the role removed. The founder's role
// keeps every right.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/clan/Clan.h"

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {
class Selectable;
class SelectableButton;
class UIInput;
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class MemberRoleEditWidget : public Component {
    COMPONENT(MemberRoleEditWidget, Component)

public:
    Event<const Messages::MemberRole&> RoleChanged;
    Event<int> RoleRemoved;

    void Set(const Messages::MemberRole& role);
    const Messages::MemberRole& Role() const { return _role; }
    Shared::Clan::Permissions ModifiedPermissions() const { return _modifiedPermissions; }
    /// As a tap on a right's check box.
    void Toggle(int index);
    void Submit();
    /// The rules that a role's name keeps to, under the line that sums them up.
    void ShowNameRules();

private:
    void OnAwake() override;
    void ShowChecks();

    Link<UIInput> _roleNameInput;
    Link<UILabel> _roleNameHelpLabel;
    Link<UIWidget> _permissionsWidget;
    /// One a right, in the order of the rights.
    std::vector<Ref<Selectable>> _permissionChecks;
    Link<SelectableButton> _submitButton;
    Link<SelectableButton> _deleteRoleButton;
    Messages::MemberRole _role;
    Shared::Clan::Permissions _modifiedPermissions{};
};

} // namespace Tarvish::UI
