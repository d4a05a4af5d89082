#include "ui/screens/clan/ClanTimelinePage.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "ui/screens/timeline/TimelineLogContainer.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanTimelinePage, _container);

void ClanTimelinePage::OnEnable() {
    ClanMenuPage::OnEnable();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (player && player->HasClan())
        _container->SetTimeline(player->ClanId(), Logic::Timeline::TimelineType::Clan);
    else
        _container->Clear();
}

} // namespace Tarvish::UI
