// The popup in which the player picks items for an action: food for a pet, seeds for a field, what to hand over.
// A caller takes it from the popup holder, sets it up with chained calls and shows it; the next hide always reports
// either the choice or, with none, a cancellation.
//
//     PopupGroup::Take<PopupItemSelector>()->MyInventory().Filter(isFood).SelectableCount(3)
//         .OnConfirmed(PopupItemSelector::OnList{this, &Pen::Feed}).Show();
#pragma once

#include "engine/base/Owner.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/text/SyncString.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemInfoTooltip;
class ItemList;
class KeyValueLabel;
class Selectable;
class UILabel;

class PopupItemSelector : public TooltipBase {
    COMPONENT(PopupItemSelector, TooltipBase)

public:
    NESTED_ENUM(Inventory, My, Target);
    using ItemVector = std::vector<std::shared_ptr<ItemData>>;
    using Chosen = std::vector<const ItemData*>;
    /// Null on a cancellation.
    using OnItem = Callback<void(const ItemData*)>;
    using OnList = Callback<void(const Chosen*)>;
    using Predicate = std::function<bool(const ItemData&)>;
    using AmountGetter = std::function<float(const ItemData&)>;
    using CountGetter = std::function<int()>;

    /// Room left for the item card to the right.
    static constexpr int Margin = 10;

    PopupItemSelector& Items(ItemVector items);
    PopupItemSelector& MyInventory();
    PopupItemSelector& TargetInventory();
    PopupItemSelector& Filter(Predicate filter);
    /// −1 for no limit, 0 for none; the getter tells how much of it each item uses, 1 each without.
    PopupItemSelector& SelectableCount(int count, AmountGetter amount = {});
    PopupItemSelector& SelectableCount(CountGetter count, AmountGetter amount = {});
    /// Shown at once, so a caller may change it while the popup shows.
    PopupItemSelector& Title(SyncString title, SyncString subTitle = {});
    PopupItemSelector& TitleClicked(Callback<> onClick);
    PopupItemSelector& ConfirmText(std::string text);
    PopupItemSelector& AutoFillText(std::string text);
    PopupItemSelector& CancelText(std::string text);
    PopupItemSelector& OnConfirmed(OnItem callback);
    PopupItemSelector& OnConfirmed(OnList callback);
    PopupItemSelector& OnChanged(OnItem callback);
    PopupItemSelector& OnChanged(OnList callback);
    PopupItemSelector& HelpText(std::string text);
    /// Shown in place of the help while there is nothing to choose from.
    PopupItemSelector& EmptyText(std::string text);

    /// The owner of what answers this showing, such as an estimate that the server sends for the items chosen: it
    /// lapses when the popup hides, so that a late answer cannot change the popup's next showing, for another caller.
    const Owner* Showing() const { return &_showing; }

    /// The shared waiting ring after the help text, while the caller waits for the server.
    void AttachLoadingRingToHelperLabel();
    void DetachLoadingRingFromHelperLabel();

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    ItemList* Grid() const { return _itemList.Get(); }

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_okBtn}; }
    ShortcutButton GetCancelButton() const override { return {_cancelBtn}; }

    void RefreshItemList();
    void RefreshButtonText();
    void ShowEmptiness();
    void OnUpdateSelectItem();
    void OnConfirm();
    void PlaceBesideLeftEdge();
    void ShowItemInfo(const ItemData& item);
    void HideItemInfo();
    void ResetArguments();
    int Limit() const;

    Link<SelectableButton> _okBtn;
    Link<SelectableButton> _cancelBtn;
    Link<KeyValueLabel> _titleLabel;
    Link<Selectable> _titleButton;
    Link<UILabel> _helperLabel;
    Link<UIWidget> _helperWidget;
    Link<ItemList> _itemList;
    RectLayout _layout;
    Owner _showing;

    std::optional<ItemVector> _items;
    std::optional<Inventory> _inventory;
    int _selectableCount = 1;
    CountGetter _selectableCountGetter;
    AmountGetter _itemAmountGetter;
    bool _isTitleOverride = false;
    bool _hasHelperText = false;
    bool _showsEmptyText = false;
    std::string _helpText, _emptyText;
    std::string _confirmText, _autoFillText, _cancelText;
    Ref<ItemInfoTooltip> _itemInfoTooltip;
    Predicate _filterFunc;
    OnItem _callbackItemFunction;
    OnList _callbackListFunction;
    OnItem _callbackItemSelectChangedFunction;
    OnList _callbackItemsSelectChangedFunction;
    bool _isConfirmed = false;
    Callback<> _onClickTitle;
    int _baseWidth = 0;
};

} // namespace Tarvish
