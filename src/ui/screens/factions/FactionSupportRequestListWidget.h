// One page of the support carousel: up to three offer cards of a level, or the lock panel of a level not reached yet.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/clan/SupportRequests.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish::Logic::Faction {
class Faction;
}

namespace Tarvish::UI {

class FactionSupportRequestLockWidget;
class FactionSupportRequestWidget;

class FactionSupportRequestListWidget : public Component {
    COMPONENT(FactionSupportRequestListWidget, Component)

public:
    static constexpr int MaxSupportRequestVisibleCount = 3;
    /// Taken from the page's length before it is shared among the cards.
    static constexpr int CardGapTotal = 20;

    void Set(const Logic::Faction::Faction& faction, int level, const std::vector<Messages::SupportRequest>& requests);
    Node* GetRequestAvailableButtonTransform();
    void UpdateLayout();

private:
    void Init();
    void LineUp();

    ListObjectPool<FactionSupportRequestWidget> _nodes;
    Link<FactionSupportRequestLockWidget> _lockedRequestWidget;
    float _nodeMargin = 0;
    bool _isInit = false;
};

} // namespace Tarvish::UI
