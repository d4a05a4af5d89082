/*
 * Puts an icon on one of two widgets, the plain sprite or the coloured item icon, and hides the
 * other. The static SetItemIcon does the work for any such pair, and Set calls it with this
 * widget's own.
 */
#include "ui/screens/alarms/RewardIconWidget.h"

#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RewardIconWidget, _iconSprite, _rgbIconTex, _tweener);

Vector3 RewardIconWidget::GetIconScale(float scale) {
    return scale == 0 ? Vector3(1, 1, 1) : Vector3(scale, scale, 1);
}

void RewardIconWidget::SetItemIcon(UISprite* sprite, ItemIconTex* itemIcon, const ItemIcon& icon, float scale) {
    if (!sprite && !itemIcon) return;
    // Colours need the item icon; without one, the sprite shows the icon tinted with the first
    // colour alone.
    if (itemIcon && icon.Colors.HasValue()) {
        itemIcon->SetIcon(icon);
        itemIcon->GetNode()->SetActive(true);
        if (sprite) sprite->GetNode()->SetActive(false);
    } else if (sprite) {
        sprite->SetSprite(icon.Main);
        sprite->SetColor(icon.Colors.HasValue() ? icon.Colors[0] : Colors::White);
        UIUtility::ResizeToSquare(*sprite);
        // A banner without an icon shows none.
        sprite->GetNode()->SetActive(!icon.Main.empty());
        if (itemIcon) itemIcon->GetNode()->SetActive(false);
    } else {
        // With no sprite to fall back on, the item icon takes an uncoloured icon too, and its
        // active state stays as it was.
        itemIcon->SetIcon(icon);
    }
    // Both are scaled, the hidden one too.
    for (UIWidget* part : std::initializer_list<UIWidget*>{sprite, itemIcon})
        if (part) part->GetNode()->SetLocalScale(GetIconScale(scale));
}

void RewardIconWidget::Set(const ItemIcon& icon, float scale) {
    SetItemIcon(_iconSprite.Get(), _rgbIconTex.Get(), icon, scale);
}

void RewardIconWidget::PlayTweener() {
    if (_tweener) _tweener->Play(true, {}, 0, 0);
}

} // namespace Tarvish
