// The receiving panel of a cargo warphole: the queue of what is on its way, what has arrived, the queue's page, the
// chosen item, and one button that receives a queued item at once for gems or takes the arrived ones out.
#pragma once

#include "ui/framework/effects/AnimationWidget.h"
#include "ui/screens/cargo/TransmissionQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CargoWarpholeGroup;
class ItemData;
class ItemInfoContainer;
class SelectableButton;
class UIWidget;

namespace Messages {
struct ReceivedItems;
}

class OutWarpholeWidget : public AnimationWidget {
    COMPONENT(OutWarpholeWidget, AnimationWidget)

public:
    void Open(const Messages::ReceivedItems& items);
    void Close(bool instant);
    /// False when it left the queue's page for its normal page, which keeps the screen open.
    bool Back();
    void Refresh();

    const std::vector<ReceivingItem>& Receiving() const { return _receivingItems; }
    const std::vector<std::shared_ptr<ItemData>>& Received() const { return _receivedItems; }
    TransmissionQueueWidget& Queue() const { return *_queueWidget; }
    TransmissionCompletedWidget& Completed() const { return *_completedWidget; }
    TransmissionQueueDetailWidget& Detail() const { return *_queueDetailWidget; }
    SelectableButton& ActionButton() const { return *_actionButton; }

private:
    void Init();
    void OnUpdate() override;
    void OnDisable() override;
    void ShowPage(bool detail, bool instant);
    void OnQueueSelected(const std::optional<std::string>& itemId);
    void OnCompletedSelected();
    void SelectedItemUpdated();
    void OnAction();
    void ReceiveImmediately(const std::string& itemId);
    void OnInventoryUpdated();

    Link<TransmissionQueueWidget> _queueWidget;
    Link<TransmissionCompletedWidget> _completedWidget;
    Link<TransmissionQueueDetailWidget> _queueDetailWidget;
    Link<ItemInfoContainer> _itemInfoWidget;
    Link<UIWidget> _buttonContainer;
    Link<SelectableButton> _actionButton;
    std::vector<ReceivingItem> _receivingItems;
    std::vector<std::shared_ptr<ItemData>> _receivedItems;
    Ref<CargoWarpholeGroup> _parent;
    int _capacity = 0;
    float _nextUpdateAt = 0;
    bool _isInit = false;
};

} // namespace Tarvish
