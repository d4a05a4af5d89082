// The faction screen's talks page: a tab for each faction the player knows, the list of its unlocked talks, and one
// talk read as a conversation.
#pragma once

#include "core/shared/Faction.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {
class IconTabList;
namespace Yaml {
struct Talks;
}
} // namespace Tarvish

namespace Tarvish::UI {

class FactionGroup;
class FactionTalksList;
class FactionTalksViewer;

class FactionTalksPage : public Component {
    COMPONENT(FactionTalksPage, Component)

public:
    void Refresh();
    /// With no talk, the faction's list.
    void Show(Shared::Faction::FactionType type, const Yaml::Talks* talks);
    void Hide();
    /// From a talk back to the list, and true when the page itself is left.
    bool Back();

private:
    void Init();
    void OnTabClicked(int index);

    Link<IconTabList> _tabs;
    Link<FactionTalksList> _talksList;
    Link<FactionTalksViewer> _talksViewer;
    Shared::Faction::FactionType _type = Shared::Faction::FactionType::Invalid;
    std::vector<Shared::Faction::FactionType> _tabList;
    Ref<FactionGroup> _parent;
    bool _isInit = false;
};

} // namespace Tarvish::UI
