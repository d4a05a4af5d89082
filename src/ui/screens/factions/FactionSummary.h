// One faction's card on the faction screen: its portrait, name, friendship grade and gauge, its latest talk and the
// state of its support, or only its teaser while the player cannot deal with it yet.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;
namespace Logic::Faction {
class Faction;
}
} // namespace Tarvish

namespace Tarvish::UI {

class FactionSummary : public Component {
    COMPONENT(FactionSummary, Component)

public:
    Event<FactionSummary&> TalksClicked;
    Event<FactionSummary&> SupportRequestClicked;

    const Logic::Faction::Faction* Faction() const { return _faction; }
    SelectableButton& SupportButton() const { return *_supportButton; }

    void Set(const Logic::Faction::Faction& faction, const std::string& portrait, const std::string& unknownText);
    void UpdateLayout(Point2 size);

    /// The first message of the last talk that the points reach; empty when they reach none.
    static std::string LatestMessage(const Logic::Faction::Faction& faction);

private:
    void Init();
    void SetInformation();
    void SetSupportState();

    const Logic::Faction::Faction* _faction = nullptr;
    Link<UIWidget> _mainContainer;
    Link<UILabel> _talkLabel;
    Link<UIWidget> _talkNotification;
    Link<Node> _talksButton;
    Link<UISprite> _portraitSprite;
    Link<UISprite> _seasonEmblemSprite;
    Link<UILabel> _factionNameLabel;
    Link<UISprite> _gaugeUpperSprite;
    Link<UILabel> _gaugeValueLabel;
    Link<UILabel> _factionGradeLabel;
    Link<UILabel> _supportTimerLabel;
    Link<SelectableButton> _supportButton;
    Link<UISprite> _supportNotification;
    Link<UIWidget> _unknownContainer;
    Link<UILabel> _unknownLabel;
    bool _isInit = false;
};

} // namespace Tarvish::UI
