// The offer of a reacting prop before the player takes it: what it costs in money and in tagged items, with check
// marks, the status effect and items it gives, its cooldown, when it can be used again, and the use button with the
// price on it.
#pragma once

#include "engine/base/Callback.h"
#include "logic/items/TagFilter.h"
#include "net/messages/interaction/Touch.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CurrencyWidget;
class ItemData;
class ItemIconTex;
class QWidgetScrollView;
class ReactingPropResourceWidget;
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;

/// One item that the prop gives; a click tells about it.
class ReactingPropItemWidget : public UIWidget {
    COMPONENT(ReactingPropItemWidget, UIWidget)

public:
    void Set(const Messages::RewardItem& item);

private:
    void OnAwake() override;

    Link<ItemIconTex> _itemIconTexture;
    Link<UILabel> _textLevel;
    Link<UILabel> _textCount;
    std::string _prototypeId;
    int _level = 0;
};

class ReactingPropPopup : public TooltipBase {
    COMPONENT(ReactingPropPopup, TooltipBase)

public:
    /// The items that a prop asks for: any that carries one of the tags, whatever its level, and is not broken.
    class RequiredItemTags {
    public:
        RequiredItemTags(const std::vector<std::string>& tags, int count);

        int Count = 0;
        std::string Icon;
        std::string LocalizedTagRequiredMsg;
        bool Filter(const ItemData& item) const;

    private:
        OrTagFilter _tagFilter;
    };

    static constexpr const char* VisibleKey = "ReactingPropPopup";

    static std::optional<RequiredItemTags> GetRequiredItemTags(const std::optional<Messages::RequiredItems>& items);
    /// Fills and shows the offer; `onConfirm` goes on with the contact once the player uses it.
    void Show(std::optional<RequiredItemTags> requiredItems, std::optional<Messages::Cost> requiredMoney,
              const std::vector<Messages::RewardItem>& givingItems,
              const std::optional<Messages::RewardStatusEffect>& statusEffect,
              const std::optional<Messages::Cooltime>& cooltime, Callback<> onConfirm);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    bool IsUsable() const;
    const std::string& ButtonText() const;

private:
    void OnStart() override;
    void UpdateLayout() override;
    void OnShow() override;
    void OnHide() override;
    ShortcutButton GetConfirmButton() const override;
    void OnTryConfirmOnModal() override;
    void ButtonClicked();
    void RefreshButton();
    static std::string GetStatusEffectText(const Messages::RewardStatusEffect& effect);

    Link<CurrencyWidget> _currencyWidget;
    Link<QWidgetScrollView> _scrollView;
    Link<Node> _labelEffect;
    Link<UILabel> _textStatusEffect;
    Link<Node> _effectLowerMargin;
    Link<Node> _labelGivingItems;
    Link<UIWidget> _givingItems;
    Link<ReactingPropItemWidget> _itemWidgetBase;
    Link<Node> _durationWidget;
    Link<UILabel> _textDuration;
    Link<Node> _cooltimeWidget;
    Link<UILabel> _textCooltime;
    Link<Node> _labelResource;
    Link<UIWidget> _requiredResource;
    Link<ReactingPropResourceWidget> _resourceWidgetBase;
    Link<Node> _availableAtWidget;
    Link<UILabel> _textAvailableAt;
    Link<SelectableButton> _button;
    RectLayout _layout;
    ListObjectPool<ReactingPropResourceWidget> _resourceWidgets;
    ListObjectPool<ReactingPropItemWidget> _itemWidgets;
    Callback<> _onConfirm;
    double _availableAt = 0;
    bool _notAvailable = false;
    bool _notEnoughResources = false;
};

/// One thing that the prop asks for, ticked when the player has it.
class ReactingPropResourceWidget : public Component {
    COMPONENT(ReactingPropResourceWidget, Component)

public:
    /// Each returns whether the player has enough.
    bool Set(const Messages::Cost& cost);
    bool Set(const ReactingPropPopup::RequiredItemTags& tags);
    UIWidget& Widget() const { return *_widget; }
    const std::string& CountText() const;

private:
    void SetMet(bool met);

    Link<UISprite> _iconCheck;
    Link<UILabel> _textName;
    Link<UISpriteLabel> _textCount;
    SpriteData _checkIcon;
    SpriteData _normalIcon;
    Link<UIWidget> _widget;
};

} // namespace Tarvish
