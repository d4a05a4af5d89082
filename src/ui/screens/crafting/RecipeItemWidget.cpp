#include "ui/screens/crafting/RecipeItemWidget.h"

#include "ui/screens/map/SeasonUtil.h"

#include "logic/crafting/CategoryItem.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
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
    const bool sameItem = Item == &item;
    const bool wasLiked = _likeIcon->IsActiveSelf();
    Item = &item;
    _nameLabel->SetText(item.Name);
    _icon->SetSpriteName(item.Icon);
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
