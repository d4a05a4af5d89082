// One entry of the recipe list: icon, name, heart, new mark and season. It greys out while it cannot be crafted, but
// stays clickable so that the player can read what it needs.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <optional>

namespace Tarvish {

class ItemIconTex;
class TweenerPlayer;
class UILabel;
class UISprite;
namespace Crafting {
class CategoryItem;
}

class RecipeItemWidget : public SelectableWidget {
    COMPONENT(RecipeItemWidget, SelectableWidget)

public:
    Crafting::CategoryItem* Item = nullptr;

    /// Without `canCraft`, the recipe system is asked.
    void Set(Crafting::CategoryItem& item, std::optional<bool> canCraft = std::nullopt);

protected:
    void OnInit() override;
    void OnRefresh(State state) override;

private:
    Link<UILabel> _nameLabel;
    /// An item's picture, dyed as the bag and the craft screen dye it.
    Link<ItemIconTex> _icon;
    Link<Node> _newIcon;
    Link<Node> _likeIcon;
    Ref<TweenerPlayer> _likeTweener;
    Ref<UISprite> _seasonIcon;
};

} // namespace Tarvish
