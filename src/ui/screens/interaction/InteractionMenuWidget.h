// An entry of the touch-screen ring: a hexagon with the icon, its name under it, and beside it the count, the time,
// why it cannot be done and a row of the repetitions reserved of it, running outward from the ring.
#pragma once

#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

class InteractionMenuQueueList;

class InteractionMenuWidget : public InteractionMenuWidgetBase {
    COMPONENT(InteractionMenuWidget, InteractionMenuWidgetBase)

public:
    void SetWaringText(const std::string& text, bool emphasis) override;
    void UpdateUIPosition() override;
    void SetReservedQueueList(const std::optional<QueueItems>& items) override;
    void ClearReservedQueueList() override;

protected:
    void OnInit() override;

private:
    Ref<InteractionMenuQueueList> _reservedQueue;
    Ref<UILabel> _warningLabel;
};

} // namespace Tarvish
