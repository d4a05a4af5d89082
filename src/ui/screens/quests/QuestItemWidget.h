// One reward icon of a quest card: an item, a recipe, a blueprint or a title, checked once the quest is done.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class ItemIconTex;
class UILabel;
class UISprite;

namespace Messages {
struct RewardItem;
}

class QuestItemWidget : public UIWidget {
    COMPONENT(QuestItemWidget, UIWidget)

public:
    void SetItem(const Messages::RewardItem& item, bool finished);
    void SetRecipe(const std::string& recipeId, bool finished);
    void SetBlueprint(const std::string& blueprintId, bool finished);
    void SetTitle(const std::string& titleId, bool finished);
    void SetFinished(bool finished);
    /// Shows what it is for ten seconds.
    void OnClick();
    const std::string& Tooltip() const { return _tooltip; }

private:
    void OnAwake() override;
    void ShowType(bool typed);

    Link<UISprite> _frameSprite;
    Link<UISprite> _checkSprite;
    Link<ItemIconTex> _itemIconTexture;
    Link<UILabel> _levelLabel;
    Link<UILabel> _countLabel;
    Link<UILabel> _typeLabel;
    std::string _tooltip;
};

} // namespace Tarvish
