// The icon of a reward, with its amount: an item, money or friendship points.
#pragma once

#include "core/Money.h"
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
    // A click runs the callback; without one it explains the reward.
    void Set(Money reward, Callback<> clicked = {});
    void Set(int friendshipPoint, Callback<> clicked = {});
    void Set(std::shared_ptr<const ItemData> item, int count, bool alwaysShowCount = false, Callback<> clicked = {});

    const std::shared_ptr<const ItemData>& Item() const { return _item; }
    Money GetMoney() const { return _money; }
    int FriendshipPoint() const { return _friendshipPoint; }

    void OnClick() override;

private:
    static constexpr Money NoMoney{0, Shared::Economy::Currency::Invalid};

    /// Empty when there is nothing to tell.
    std::string TooltipTitle() const;
    void Show(std::string_view icon, int count, Callback<> clicked);

    Link<UISprite> _iconSprite;
    Link<ItemIconTex> _itemIconTexture;
    Link<ItemGradeViewer> _itemGradeViewer;
    Link<UILabel> _levelLabel;
    Link<UILabel> _countLabel;
    Callback<> _clicked;
    std::shared_ptr<const ItemData> _item;
    Money _money = NoMoney;
    int _friendshipPoint = 0;
};

} // namespace Tarvish
