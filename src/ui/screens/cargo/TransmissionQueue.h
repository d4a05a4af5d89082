// What is on its way to a receiving cargo warphole: a row of numbered cells with count-downs, a page of rows for the
// whole queue, and the grid of what has arrived.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemIconTex;
class ItemList;
class QInfiniteScrollView;
class UILabel;
class UIWidget;

namespace Messages {
struct ReceivingItem;
}

/// One item in transfer; an empty entry has no item and both times 0.
struct ReceivingItem {
    double WarpStartsAt = 0;
    double ReceivingAt = 0;
    std::shared_ptr<ItemData> Item;

    ReceivingItem() = default;
    /// The item glitches while it is on its way.
    explicit ReceivingItem(const Messages::ReceivingItem& record);
    std::string ItemId() const;
};

/// The whole seconds left until it arrives, 0 once it has.
int SecondsLeft(const ReceivingItem& entry, double now);
/// The total size of the entries' items.
int SizeOf(const std::vector<ReceivingItem>& entries);

class TransmissionQueueItem : public SelectableWidget {
    COMPONENT(TransmissionQueueItem, SelectableWidget)

public:
    ReceivingItem Data;
    void Set(int index, const ReceivingItem& entry);
    void UpdateTimer(double now);

private:
    Link<ItemIconTex> _itemIcon;
    Link<UILabel> _levelLabel;
    Link<UILabel> _indexLabel;
    Link<UILabel> _timeLabel;
    int _prevTimerCount = -1;
};

class TransmissionQueueDetailItem : public SelectableWidget {
    COMPONENT(TransmissionQueueDetailItem, SelectableWidget)

public:
    ReceivingItem Data;
    void Set(int index, const ReceivingItem& entry);
    void UpdateTimer(double now);

private:
    Link<UILabel> _indexLabel;
    Link<ItemIconTex> _itemIcon;
    Link<UILabel> _nameLabel;
    Link<UILabel> _prototypeLabel;
    Link<UILabel> _timerLabel;
    int _prevTimerCount = -1;
};

class TransmissionQueueWidget : public AnimationWidget, public IScreenResizeReceiver {
    COMPONENT(TransmissionQueueWidget, AnimationWidget)

public:
    static constexpr int BaseCellSize = 111;

    /// With the item's id, or none.
    Event<std::optional<std::string>> ItemSelected;
    Event<> DetailButtonClicked;

    /// Pads the list with empty entries up to the number of columns.
    void Set(std::vector<ReceivingItem>& list, int capacity);
    void SelectItemWidget(const std::optional<std::string>& itemId);
    void ResetData();
    const ReceivingItem& Selected() const { return _selected; }
    int ColumnCount() const { return _columnCount; }
    void OnChangeScreenSize() override;

private:
    void Init();
    void OnUpdate() override;

    Link<UILabel> _sizeLabel;
    Link<QInfiniteScrollView> _itemList;
    Link<UIWidget> _queueListWidget;
    Link<Selectable> _detailButton;
    Link<UIWidget> _moreButtonWidget;
    ReceivingItem _selected;
    Ref<VirtualScrollView::View<ReceivingItem, TransmissionQueueItem>> _listView;
    int _cellSize = BaseCellSize;
    int _columnCount = 1;
    bool _isInit = false;
};

class TransmissionQueueDetailWidget : public AnimationWidget {
    COMPONENT(TransmissionQueueDetailWidget, AnimationWidget)

public:
    Event<std::optional<std::string>> ItemSelected;
    std::shared_ptr<ItemData> SelectedItem;

    void Set(const std::vector<ReceivingItem>& list, int capacity);
    void SelectItemWidget(const std::optional<std::string>& itemId);
    void ResetData();

private:
    void Init();
    void OnUpdate() override;

    Link<UILabel> _sizeLabel;
    Link<QInfiniteScrollView> _itemList;
    Ref<VirtualScrollView::View<ReceivingItem, TransmissionQueueDetailItem>> _listView;
    bool _isInit = false;
};

class TransmissionCompletedWidget : public AnimationWidget {
    COMPONENT(TransmissionCompletedWidget, AnimationWidget)

public:
    Event<> SelectedListUpdated;

    void Set(const std::vector<std::shared_ptr<ItemData>>& items, int capacity);
    ItemList& List();

private:
    void Init();

    Link<ItemList> _itemList;
    Link<UILabel> _sizeLabel;
    std::vector<std::shared_ptr<ItemData>> _items;
    bool _isInit = false;
};

} // namespace Tarvish
