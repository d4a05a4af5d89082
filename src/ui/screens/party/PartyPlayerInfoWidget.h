// One slot of the party screen: the member's turning figure, name, level and frequency, tribe and island, life and
// stamina, offline, waiting and dead marks, and for the leader the actions on that member.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

namespace Logic::Party {
class Member;
}

class PlayerInfo;
class Selectable;
class SelectableButton;
class UILabel;
class UIModelViewer;
class UISprite;

class PartyPlayerInfoWidget : public Component {
    COMPONENT(PartyPlayerInfoWidget, Component)

public:
    NESTED_ENUM(ActionMode, None, CancelInvitaion, ElectLeader);
    using MemberPtr = std::shared_ptr<Logic::Party::Member>;

    Event<const std::string&> Kicked;
    Event<const std::string&, ActionMode> ButtonClicked;
    Event<PartyPlayerInfoWidget&> Clicked;

    /// None leaves the slot empty.
    void Set(MemberPtr member);
    void ToggleElectLeader(bool electLeader);
    std::string EntityId() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetEmpty();
    void UpdateActivation();
    void SetActionMode(bool hasAuth, ActionMode mode);
    void UpdateOffline();
    void UpdatePlayerInfo(const std::shared_ptr<const PlayerInfo>& info);
    void SetFigureAlive(bool alive);
    void OnAction();

    Link<Selectable> _button;
    Link<Node> _info;
    Link<Node> _wait;
    Link<Selectable> _kickButton;
    Link<Node> _offline;
    Link<Selectable> _upper;
    Link<Node> _loadingRing;
    Link<Node> _empty;
    Link<Node> _contents;
    Link<Node> _action;
    Link<Node> _bottom;
    Link<Node> _deadBg;
    Link<UILabel> _playerName;
    Link<UILabel> _levelAndFreq;
    Link<UILabel> _clandAndRegion;
    Link<Node> _gauge;
    Link<UISprite> _life;
    Link<UISprite> _stamina;
    Link<UIModelViewer> _preview;
    Link<SelectableButton> _actionButton;

    ActionMode _mode = ActionMode::None;
    MemberPtr _member;
    bool _electLeader = false;
    bool _isAlive = false;
};

} // namespace Tarvish
