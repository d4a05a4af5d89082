// The faction screen's first page: a grid with a card for each faction the player deals with, or could one day.
#pragma once

#include "core/shared/Faction.h"
#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"

#include <vector>

namespace Tarvish::Logic::Faction {
class Faction;
}

namespace Tarvish::UI {

class FactionGroup;
class FactionSummary;

class FactionSummaryPage : public QGridScrollView {
    COMPONENT(FactionSummaryPage, QGridScrollView)

public:
    Event<Shared::Faction::FactionType> TalksClicked;
    Event<Shared::Faction::FactionType> SupportRequestClicked;

    static constexpr Vector2 PortraitCardSize{660, 330};
    static constexpr int LandscapeCardWidth = 320;
    static constexpr int PortraitRows = 3;

    void Refresh();
    void Show();
    void Hide();
    /// The support button of the first card whose faction has support to give now; event factions only when asked.
    Node* GetSupportAvailableButtonTransform(bool containsPeriodFaction);

    /// Factions of a level come before those of none, then in the screen's order, the event factions first.
    static void SortFactions(std::vector<Logic::Faction::Faction*>& factions);

private:
    void Init();

    std::vector<Logic::Faction::Faction*> _factionOrders;
    bool _isShow = false;
    bool _isInit = false;
};

} // namespace Tarvish::UI
