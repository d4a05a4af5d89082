// One reward's icon: a sprite, or an item icon in the item's own colours, with a tween of its own.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class ItemIconTex;
class TweenerPlayer;
class UISprite;
struct ItemIcon;

class RewardIconWidget : public UIWidget {
    COMPONENT(RewardIconWidget, UIWidget)

public:
    void Set(const ItemIcon& icon, float scale);
    void PlayTweener();

    /// An icon with colours goes on the item icon, any other on the sprite; both take the scale.
    static void SetItemIcon(UISprite* sprite, ItemIconTex* itemIcon, const ItemIcon& icon, float scale);
    /// 0 keeps the natural size.
    static Vector3 GetIconScale(float scale);

private:
    Ref<UISprite> _iconSprite;
    Ref<ItemIconTex> _rgbIconTex;
    Ref<TweenerPlayer> _tweener;
};

} // namespace Tarvish
