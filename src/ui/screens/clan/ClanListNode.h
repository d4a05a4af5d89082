// One row of the tribe list: emblem, name, level and members, with the button that joins or proposes an alliance,
// or the mark of a pending application in its place.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>
#include <string>

namespace Tarvish {
class SelectableButton;
class UILabel;
} // namespace Tarvish

namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish::UI {

class ClanEmblem;

class ClanListNode : public Component {
    COMPONENT(ClanListNode, Component)

public:
    using ClanPtr = std::shared_ptr<Logic::Clan::Clan>;

    /// With the row's tribe, none while its information has not come.
    Event<const ClanPtr&> ButtonClicked;

    /// An empty caption shows no button.
    void Set(const std::string& clanId, const std::string& buttonText);
    const ClanPtr& Clan() const { return _clan; }
    const std::string& ClanId() const { return _clanId; }

private:
    void OnAwake() override;
    void ShowInfo(const ClanPtr& clan);

    Link<ClanEmblem> _emblem;
    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _numberLabel;
    Link<SelectableButton> _button;
    Link<SelectableWidget> _waitingLabel;
    /// The row of the pending application, above the list.
    bool _isWaitingNode = false;
    std::string _clanId;
    ClanPtr _clan;
};

} // namespace Tarvish::UI
