// One row of the members page: a member with portrait, name, level, role and whether online; or an applicant, with
// the buttons that admit or refuse.
#pragma once

#include "logic/clan/Clan.h"

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {
class PlayerInfo;
class SelectableButton;
class UILabel;
class UITexture;
} // namespace Tarvish

namespace Tarvish::UI {

class ClanMemberNode : public Component {
    COMPONENT(ClanMemberNode, Component)

public:
    void Set(const Logic::Clan::Member& member);
    const Logic::Clan::Member& Member() const { return _member; }

    /// The role's name, with a crown for the founder's role.
    static std::string RoleName(const Messages::MemberRole& role);

private:
    void OnAwake() override;
    void ShowPlayer(const std::shared_ptr<const PlayerInfo>& info);
    void Refuse();

    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _connectionLabel;
    Link<UILabel> _rankLabel;
    Link<UITexture> _portrait;
    Link<SelectableButton> _acceptButton;
    Link<SelectableButton> _rejectButton;
    Logic::Clan::Member _member;
    std::shared_ptr<const PlayerInfo> _playerInfo;
};

} // namespace Tarvish::UI
