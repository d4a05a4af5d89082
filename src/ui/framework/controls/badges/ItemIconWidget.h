// The icon of a reward, with its amount: an item, money or friendship points. In an item grid it also shows whether
// the item is chosen, worn, locked or new, and whether it may be chosen at all.
#pragma once

#include "engine/reflect/Enum.h"

#include "ui/toolkit/text/PresetColor.h"

#include "core/maths/Point2.h"
#include "core/values/Money.h"
#include "engine/base/Event.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cstdint>

namespace Tarvish {

class ItemData;
class ItemGradeViewer;
class ItemModifiedCountViewer;
class ItemIconTex;
class TweenAlpha;
class TweenPosition;
class TweenerPlayer;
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

    /// The tints that the template gives.
    struct Options {
        Color SelectorColorEnabled = PresetColor::UIWhite;
        Color SelectorColorDisabled = PresetColor::UIMoreLightGray;
        Color LevelColorNormal = PresetColor::UIWhite;
        Color LevelColorWarning = PresetColor::UILightRed;
        FIELDS(SelectorColorEnabled, SelectorColorDisabled, LevelColorNormal, LevelColorWarning)
    };
    /// The mark of a choice among several: a check, or the place in the order of choosing.
    struct MultiSelector {
        Ref<UIWidget> Parent;
        Ref<UIWidget> CheckSprite;
        Ref<UILabel> IndexLabel;
        Ref<UIWidget> IndexBg;
        FIELDS(Parent, CheckSprite, IndexLabel, IndexBg)
    };

    // What the pointer does to the icon, for the grid that holds it. A Control-click on the PC is a long touch.
    Event<ItemIconWidget*> OnItemClick;
    Event<ItemIconWidget*> OnItemRightClick;
    Event<ItemIconWidget*, bool> OnItemTouch;
    Event<ItemIconWidget*, Vector2> OnItemDrag;
    /// A drag that started elsewhere came onto this icon.
    Event<ItemIconWidget*> OnItemDragOver;
    Event<ItemIconWidget*> OnItemLongTouch;
    Event<ItemIconWidget*, float> OnItemScroll;
    /// The icon's cell in its grid.
    Point2 Pos;

    // A click runs the callback; without one it explains the reward.
    void Set(Money reward, Callback<> clicked = {});
    void Set(int friendshipPoint, Callback<> clicked = {});
    void Set(std::shared_ptr<const ItemData> item, int count, bool alwaysShowCount = false, Callback<> clicked = {});

    const std::shared_ptr<const ItemData>& Item() const { return _item; }
    Money GetMoney() const { return _money; }
    int FriendshipPoint() const { return _friendshipPoint; }

    /// An icon of an item grid: the marks follow the item, and the pointer's doings go out as the events above.
    void SetGridItem(std::shared_ptr<const ItemData> item);
    /// As SetGridItem, but the look waits for DrawHeldItem, so that a long grid draws only the icons in sight. The
    /// item is the icon's at once.
    void HoldGridItem(const std::shared_ptr<const ItemData>& item);
    bool IsDrawPending() const { return _drawPending; }
    /// Shows the item that HoldGridItem left waiting; nothing when none waits.
    void DrawHeldItem();
    /// Shows the item's worn, locked and new marks again.
    void RefreshItemMarks();

    bool IsSelected() const { return _selected; }
    /// Choosing an item tells that it has been seen. `order` is its place among the grid's choices, from 1, in a
    /// grid of several choices; 0 in a grid of one.
    void SetSelect(bool selected, int order = 0);
    MultiIconMode MultiMode() const { return _multiIconMode; }
    void SetMultiMode(MultiIconMode mode);
    /// Shows the level in the warning colour, for an item that the player cannot use yet.
    void LevelWarning(bool warning);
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
    /// Jumps there, or glides from where it was; an icon placed for the first time since it showed fades in there.
    void SetPosition(float x, float y, float z, bool instant);
    TweenPosition* PositionTweener();
    TweenAlpha* AlphaTweener();

    void OnClick() override;
    void OnLongPress() override;
    void OnRightClick() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDragOver() override;
    void OnScroll(float delta) override;
    void OnHover(bool hovered) override;

private:
    void OnEnable() override;
    void OnDisable() override;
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
    /// A pip for each time the item was modified; a reward has none.
    Ref<ItemModifiedCountViewer> _itemModifiedCountViewer;
    Link<UILabel> _levelLabel;
    Link<UILabel> _countLabel;
    // The marks of an item grid; a reward shows none.
    Ref<UIWidget> _selector;
    MultiSelector _multiSelector;
    /// Under a chosen icon.
    Ref<UIWidget> _selectBg;
    Ref<UIWidget> _disabledOverlay;
    Ref<UIWidget> _equipMarker;
    Ref<UIWidget> _lockIcon;
    Ref<UIWidget> _newMarker;
    Ref<UISprite> _durabilityWarning;
    /// An unstable item, which a warp would take away.
    Ref<UIWidget> _warpLockObject;
    Ref<UISprite> _gauge;
    Options _options;
    Callback<> _clicked;
    Ref<TweenPosition> _positionTweener;
    Ref<TweenAlpha> _alphaTweener;
    /// Placed at least once since it showed.
    bool _isEnabled = false;
    /// The frame in which the marks were last refreshed: they pop in only when they appear afresh.
    int _selectorUpdateFrame = -1;
    bool _selected = false;
    int _order = 0;
    IconMode _mode = IconMode::Enabled;
    MultiIconMode _multiIconMode = MultiIconMode::Check;
    /// Engine seconds of the next durability look; 0 when none is due.
    double _refreshDurabilityCheckTime = 0;
    std::shared_ptr<const ItemData> _item;
    /// The revision of the item when its look was last set.
    std::uint32_t _shownRevision = 0;
    /// The item was held for later, and the look may still be another's.
    bool _drawPending = false;
    bool _pictureStale = false;
    /// The mode's and the choice's looks have been set once, and follow them since.
    bool _modeShown = false;
    bool _selectionShown = false;
    Money _money = NoMoney;
    int _friendshipPoint = 0;
};

} // namespace Tarvish
