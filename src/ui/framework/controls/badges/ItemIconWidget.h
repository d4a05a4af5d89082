// The icon of a reward, with its amount: money or friendship points.
#pragma once

#include "core/Money.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class ItemIconWidget : public UIWidget, public virtual PointerHandler {
    COMPONENT(ItemIconWidget, UIWidget)

public:
    // A click runs the callback; without one it explains the reward.
    void Set(Money reward, Callback<> clicked = {});
    void Set(int friendshipPoint, Callback<> clicked = {});
    // TODO(items): Set(item, count, alwaysShowCount, clicked), with the item's icon texture, grade marks and level

    Money GetMoney() const { return _money; }
    int FriendshipPoint() const { return _friendshipPoint; }

    void OnClick() override;

private:
    static constexpr Money NoMoney{0, Shared::Economy::Currency::Invalid};

    /// Empty when there is nothing to tell.
    std::string TooltipTitle() const;
    void Show(std::string_view icon, int count, Callback<> clicked);

    Link<UISprite> _iconSprite;
    Link<UILabel> _levelLabel;
    Link<UILabel> _countLabel;
    Callback<> _clicked;
    Money _money = NoMoney;
    int _friendshipPoint = 0;
};

} // namespace Tarvish
