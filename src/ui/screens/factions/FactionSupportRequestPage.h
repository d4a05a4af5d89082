// The faction screen's support page: a tab for each faction with offers, and for the chosen one its header above a
// carousel of its offers by support level.
#pragma once

#include "core/shared/Faction.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {
class IconTabList;
}

namespace Tarvish::UI {

class FactionSupportRequestList;

class FactionSupportRequestPage : public Component {
    COMPONENT(FactionSupportRequestPage, Component)

public:
    void Refresh();
    void Show(Shared::Faction::FactionType type);
    void Hide();
    Node* GetRequestAvailableButtonTransform();

private:
    void Init();
    void OnTabClicked(int index);
    int TabOf(Shared::Faction::FactionType type) const;

    Link<IconTabList> _tabList;
    Link<FactionSupportRequestList> _requestList;
    std::vector<Shared::Faction::FactionType> _tabValues;
    bool _isInit = false;
};

} // namespace Tarvish::UI
