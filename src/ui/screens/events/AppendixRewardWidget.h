// The final rewards of an attendance calendar, of which the player picks one once every day is taken: a title and a
// square cell each, in a row on a portrait screen and in a column otherwise.
#pragma once

#include "engine/base/Event.h"
#include "logic/events/Calendar.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish {

class CalendarNodeWidget;
class UILabel;

class AppendixRewardWidget : public UIWidget {
    COMPONENT(AppendixRewardWidget, UIWidget)

public:
    Event<const Logic::Events::CalenderReward&> RewardNodeClicked;

    void Set(const std::vector<Logic::Events::CalenderReward>& rewards);
    void Refresh();
    CalendarNodeWidget* NodeAt(int index) const;
    int Count() const { return _nodePool.Count(); }

private:
    void OnAwake() override;

    Link<UILabel> _label;
    ListObjectPool<CalendarNodeWidget> _nodePool;
    Link<UIWidget> _containerWidget;
};

} // namespace Tarvish
