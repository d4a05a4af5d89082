// The icon of a reward, with its amount: an item, money or friendship points. In an item grid it also shows whether
// the item is chosen, worn, locked or new, and whether it may be chosen at all.
#pragma once

#include "engine/reflect/Enum.h"

#include "ui/toolkit/text/PresetColor.h"

#include "core/values/Money.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class ItemData;
class ItemGradeViewer;
class ItemIconTex;
class UILabel;
class UISprite;

class ItemIconWidget : public UIWidget, public virtual PointerHandler {
    COMPONENT(ItemIconWidget, UIWidget)

public:
    /// Disabled dims the icon; DisabledWithSelectionMark dims it and shows the check mark, chosen or not.
    NESTED_ENUM(IconMode, Enabled, Disabled, DisabledWithSelectionMark);
    /// How a chosen icon of a grid of several choices is marked: a check, or its place in the order of choosing.
    NESTED_ENUM(MultiIconMode, Check, Index);

    static constexpr Color DurabilityWarningColor = PresetColor::UIMoreLightGray;
    static constexpr Color DurabilityDestroyedColor = PresetColor::UILightRed;

    // A click runs the callback; without one it explains the reward.
    void Set(Money reward, Callback<> clicked = {});
    void Set(int friendshipPoint, Callback<> clicked = {});
    void Set(std::shared_ptr<const ItemData> item, int count, bool alwaysShowCount = false, Callback<> clicked = {});

    const std::shared_ptr<const ItemData>& Item() const { return _item; }
    Money GetMoney() const { return _money; }
    int FriendshipPoint() const { return _friendshipPoint; }

    /// An icon of an item grid: the marks follow the item; clicks and long presses go to the grid.
    void SetGridItem(std::shared_ptr<const ItemData> item, Callback<> clicked, Callback<> longPressed,
                     Callback<> rightClicked);
    /// A press on the icon, a drag that starts there, and its moves, go to the grid.
    void SetTouchHandlers(Callback<> pressed, Callback<> dragStarted, Callback<> dragged, Callback<> dragEnded);
    /// Shows the item's worn, locked and new marks again.
    void RefreshItemMarks();

    bool IsSelected() const { return _selected; }
    /// Choosing an item tells that it has been seen. `order` is its place among the grid's choices, from 1, in a
    /// grid of several choices; 0 in a grid of one.
    void SetSelect(bool selected, int order = 0);
    MultiIconMode MultiMode() const { return _multiIconMode; }
    void SetMultiMode(MultiIconMode mode);
    /// Shows the level in the warning colour, for an item that the player cannot use yet.
    void SetLevelWarning(bool warning);
    /// Shows the durability warning, and schedules the next look at the moment the durability crosses its mark.
    void RefreshDurabilityInfo();
    /// The fill of a container item that holds something.
    void RefreshGaugeInfo();
    /// Called every frame by the grid; runs a due durability refresh.
    void UpdateTick();
    /// Sizes the icon to its footprint and lays its parts out again.
    void SetWidgetSize(int width, int height, float scale);
    void OnChangeSize();
    IconMode Mode() const { return _mode; }
    void SetMode(IconMode mode);
    /// Whether a touch may choose it: only an enabled icon can be.
    bool IsSelectable() const { return _mode == IconMode::Enabled; }
    /// Dims a disabled icon and tints its frame to match.
    void RefreshIconMode();

    void OnClick() override;
    void OnLongPress() override;
    void OnRightClick() override;
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

private:
    static constexpr Money NoMoney{0, Shared::Economy::Currency::Invalid};

    /// Empty when there is nothing to tell.
    std::string TooltipTitle() const;
    void Show(std::string_view icon, int count, Callback<> clicked);
    void RefreshSelector();
    /// Stacks the durability warning and the lock upward from the bottom-left corner.
    void OnUpdateBottomLeftWidgets();

    Link<UISprite> _iconSprite;
    Link<ItemIconTex> _itemIconTexture;
    Link<ItemGradeViewer> _itemGradeViewer;
    Link<UILabel> _levelLabel;
    Link<UILabel> _countLabel;
    // The marks of an item grid; a reward shows none.
    Ref<UIWidget> _selector;
    Ref<UIWidget> _checkMark;
    Ref<UIWidget> _disabledOverlay;
    Ref<UIWidget> _equipMarker;
    Ref<UIWidget> _lockIcon;
    Ref<UIWidget> _newMarker;
    Ref<UISprite> _durabilityWarning;
    /// An unstable item, which a warp would take away.
    Ref<UIWidget> _warpLockObject;
    Ref<UISprite> _gauge;
    Ref<UILabel> _indexLabel;
    Ref<UIWidget> _indexBg;
    Color _selectorColorEnabled = PresetColor::UIWhite;
    Color _selectorColorDisabled = PresetColor::UIMoreLightGray;
    Color _levelColorNormal = PresetColor::UIWhite;
    Color _levelColorWarning = PresetColor::UILightRed;
    Callback<> _clicked;
    Callback<> _longPressed;
    Callback<> _rightClicked;
    Callback<> _pressed;
    Callback<> _dragStarted;
    Callback<> _dragged;
    Callback<> _dragEnded;
    bool _selected = false;
    int _order = 0;
    IconMode _mode = IconMode::Enabled;
    MultiIconMode _multiIconMode = MultiIconMode::Check;
    /// Engine seconds of the next durability look; 0 when none is due.
    double _refreshDurabilityCheckTime = 0;
    std::shared_ptr<const ItemData> _item;
    Money _money = NoMoney;
    int _friendshipPoint = 0;
};

} // namespace Tarvish
