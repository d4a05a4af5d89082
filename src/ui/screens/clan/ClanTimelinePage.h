// The history of the player's tribe.
#pragma once

#include "ui/screens/clan/ClanMenuPage.h"

namespace Tarvish {
class TimelineLogContainer;
}

namespace Tarvish::UI {

class ClanTimelinePage : public ClanMenuPage {
    COMPONENT(ClanTimelinePage, ClanMenuPage)

private:
    void OnEnable() override;

    Link<TimelineLogContainer> _container;
};

} // namespace Tarvish::UI
