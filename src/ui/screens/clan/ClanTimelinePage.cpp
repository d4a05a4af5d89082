#include "ui/screens/clan/ClanTimelinePage.h"

#include "engine/scene/Node.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanTimelinePage, _empty);

void ClanTimelinePage::OnEnable() {
    ClanMenuPage::OnEnable();
    // TODO(timeline): the log list of the player's tribe (SetTimeline with the tribe's id), and an empty one without.
    _empty->SetActive(true);
}

} // namespace Tarvish::UI
