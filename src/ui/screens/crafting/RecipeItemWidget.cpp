/*
 * Binds one catalogue entry to its row and picks the row's look. Set may run again for the same
 * entry as well as for another, and it looks at what the row held before to tell a fresh like from
 * a rebinding. Press, selection and hover show even on a disabled row.
 */
#include "ui/screens/crafting/RecipeItemWidget.h"

#include "ui/screens/map/SeasonUtil.h"

#include "logic/crafting/CategoryItem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RecipeItemWidget, _nameLabel, _icon, _newIcon, _likeIcon, _likeTweener, _seasonIcon);

void RecipeItemWidget::OnInit() {
    SelectableWidget::OnInit();
    CanClickWhenDisabled = true;
}

void RecipeItemWidget::Set(Crafting::CategoryItem& item, std::optional<bool> canCraft) {
    Init();
    const bool craftable = canCraft.value_or(RecipeSystem::CanCraftNow(item));
    SetDisabled(!craftable);
    // Both are read before Item and the heart are overwritten below. The tween plays only when the
    // same entry turns from unliked to liked, so a row reused for an entry already liked just
    // shows its heart.
    const bool sameItem = Item == &item;
    const bool wasLiked = _likeIcon->IsActiveSelf();
    Item = &item;
    _nameLabel->SetText(item.Name);
    // A crafted item's picture is a mask that its prototype's colours dye; drawn as a plain sprite it shows grey.
    const auto* craft = dynamic_cast<const Crafting::RecipeCraft*>(&item);
    if (craft) _icon->SetIcon(craft->PrototypeId, craft->MinLevel);
    // An icon left disabled counts as not found: the prototype's picture is tried first, then the
    // entry's own, then the unknown one.
    if (!craft || !_icon->IsEnabled()) _icon->SetIcon(item.Icon);
    if (!_icon->IsEnabled()) _icon->SetIcon(std::string(ItemIcon::Unknown));
    _likeIcon->SetActive(item.Like);
    if (sameItem && !wasLiked && item.Like && _likeTweener) {
        _likeTweener->ResetToBeginning();
        _likeTweener->Play();
    }
    _newIcon->SetActive(item.GetToggle().On());
    SeasonUtil::SetSmallIcon(_seasonIcon.Get(), item.Season);
}

void RecipeItemWidget::OnRefresh(State state) {
    if (IsPressed()) return SetWidgetState(State::Pressed, false);
    if (IsSelected()) return SetWidgetState(State::Selected, false);
    if (IsHovered()) return SetWidgetState(State::Hovered, false);
    SelectableWidget::OnRefresh(state);
}

} // namespace Tarvish
