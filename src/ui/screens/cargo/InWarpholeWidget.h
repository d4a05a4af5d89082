// The sending panel of a cargo warphole: the bag's items to pick, the room left at the receiver, the price, and the
// send button.
#pragma once

#include "net/messages/map/Cargo.h"
#include "ui/framework/effects/AnimationWidget.h"

namespace Tarvish {

class CargoWarpholeGroup;
class ItemInfoContainer;
class ItemList;
class SelectableButton;
class UILabel;

class InWarpholeWidget : public AnimationWidget {
    COMPONENT(InWarpholeWidget, AnimationWidget)

public:
    void Open(const Messages::CargoReceiver& receiver, int costPerSize);
    void Close(bool instant);

    ItemList& Items() const { return *_itemList; }
    const Messages::CargoReceiver& Receiver() const { return _receiver; }
    /// The sum of the picked items' sizes.
    int SelectedSize() const;
    SelectableButton& SubmitButton() const { return *_submitButton; }

private:
    void Init();
    void OnEnable() override;
    void OnDisable() override;
    void ReloadItems();
    void OnSelectionUpdated();
    void OnSubmit();
    int Room() const { return _receiver.MaxSize - _receiver.UsingSize; }

    Link<ItemList> _itemList;
    Link<UILabel> _remainSizeLabel;
    Link<SelectableButton> _submitButton;
    Link<ItemInfoContainer> _itemInfo;
    Messages::CargoReceiver _receiver;
    int _costPerSize = 0;
    Ref<CargoWarpholeGroup> _parent;
    bool _isInit = false;
};

} // namespace Tarvish
