// The carousel's pages: one page of offer cards for each support level of the faction.
#pragma once

#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"

#include <vector>

namespace Tarvish::Messages {
struct SupportRequest;
}
namespace Tarvish::Logic::Faction {
class Faction;
}

namespace Tarvish::UI {

class FactionSupportRequestListWidget;

class FactionSupportRequestNodeList : public QInfiniteScrollView {
    COMPONENT(FactionSupportRequestNodeList, QInfiniteScrollView)

public:
    void Set(const Logic::Faction::Faction& faction);
    Node* GetRequestAvailableButtonTransform();
    /// One page fills the view.
    float NodeSize();
    int PageCount() const { return static_cast<int>(_requestList.size()); }

    /// The offers of each level from 1 to the faction's last, in their order.
    static std::vector<std::vector<Messages::SupportRequest>> ByLevel(const Logic::Faction::Faction& faction);

protected:
    void OnUpdateViewSize() override;

private:
    void Init();

    const Logic::Faction::Faction* _faction = nullptr;
    std::vector<std::vector<Messages::SupportRequest>> _requestList;
    Ref<View<std::vector<Messages::SupportRequest>, FactionSupportRequestListWidget>> _view;
    bool _isInit = false;
};

} // namespace Tarvish::UI
