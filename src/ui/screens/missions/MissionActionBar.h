// The row of buttons under the mission screen's factions, for the one selected: start or swap an offered mission,
// look at or stop a started one, or take the next one at once for a price; and the line about the day's first
// mission.
#pragma once

#include "core/shared/Faction.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

namespace Logic::Faction {
class Faction;
class ShuffleCondition;
} // namespace Logic::Faction

namespace Messages {
struct Mission;
}

class SelectableButton;
class UILabel;

class MissionActionBar : public Component {
    COMPONENT(MissionActionBar, Component)

public:
    static constexpr int Margin = 10;

    Event<const Messages::Mission&> MissionStartClicked;
    Event<const Messages::Mission&> MissionRefreshClicked;
    Event<const Messages::Mission&> MissionCancelClicked;
    Event<const Messages::Mission&> MissionDetailClicked;
    Event<Shared::Faction::FactionType> MissionResetCooltimeClicked;

    void SetFaction(const Logic::Faction::Faction* faction);
    void SetShuffleCondition(const Logic::Faction::ShuffleCondition* condition);
    void SetDailyMissionAvailableAt(double availableAt);
    /// The start button while the faction offers a mission not yet started.
    SelectableButton* GetStartButton() const;

private:
    void OnAwake() override;
    void UpdateRefreshMissionButton();
    void AddButton(int index, bool solid, std::string caption, Callback<> action);
    void RaiseMission(Event<const Messages::Mission&>& event);

    Link<SelectableButton> _baseButton;
    Link<Node> _timerWidget;
    Link<UILabel> _timerLabel;
    Link<UILabel> _infoLabel;
    ListObjectPool<SelectableButton> _buttons;
    const Logic::Faction::Faction* _faction = nullptr;
    SelectableButton* _refreshMissionButton = nullptr;
    const Logic::Faction::ShuffleCondition* _shuffleCondition = nullptr;
    Vector3 _basePosition{};
};

} // namespace Tarvish
