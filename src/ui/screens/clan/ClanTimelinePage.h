// The history of the player's tribe.
#pragma once

#include "ui/screens/clan/ClanMenuPage.h"

namespace Tarvish::UI {

class ClanTimelinePage : public ClanMenuPage {
    COMPONENT(ClanTimelinePage, ClanMenuPage)

private:
    void OnEnable() override;

    Link<Node> _empty;
};

} // namespace Tarvish::UI
