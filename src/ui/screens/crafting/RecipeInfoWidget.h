// The detail panel of the recipe selector: the chosen recipe's or blueprint's title and heart, description, crafting
// time, the conditions it sets, and its materials and tool with what the player holds of each. Its button asks the
// selector to craft or to build.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/items/TagFilter.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class KeyValueLabel;
class Selectable;
class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;
namespace Building {
class Blueprint;
}
namespace Crafting {
class Recipe;
}

/// One material row: a slot's name, what is held of it and what it needs.
class RecipeMaterialInfoItem : public Component {
    COMPONENT(RecipeMaterialInfoItem, Component)

public:
    struct SlotStruct {
        std::string Name;
        int Count = 0;
        int RequiredCount = 0;
        int RequiredLevel = 0;
    };

    void Set(const SlotStruct& slot);

private:
    Link<UISprite> _checkSprite;
    Link<UILabel> _textLabel;
    Link<UILabel> _countLabel;
};

class RecipeInfoWidget : public Component {
    COMPONENT(RecipeInfoWidget, Component)

public:
    using Kind = Crafting::CategoryItem::Kind;
    using SlotStruct = RecipeMaterialInfoItem::SlotStruct;
    using Rows = std::vector<std::pair<std::string, std::string>>;

    Event<> Confirmed;
    Event<> LikeButtonClicked;

    /// False when the catalogue has no such entry.
    bool Show(Kind type, const std::string& id, bool reset);
    void Hide();
    Node* GetButtonTransform() const;
    const std::string& ShownId() const { return _id; }

protected:
    void OnAwake() override;

private:
    void Init();
    void ShowRecipe(const Crafting::Recipe& recipe);
    void ShowBlueprint(const Building::Blueprint& blueprint);
    void SetHeader(const Crafting::CategoryItem& item, const std::string& description);
    void SetLike(bool like);
    void SetRemainTime(float seconds);
    void AddConditions(const Rows& rows);
    void SetMaterials(const std::vector<SlotStruct>& rows, const SlotStruct& tool);
    void SetNextButton(const std::string& text);
    void Relayout();
    void UpdatePin();
    void OnPinToggle();
    static SlotStruct ToolRow(const OrTagFilter& tools);

    Link<UILabel> _titleLabel;
    Link<Selectable> _likeButton;
    Link<Node> _likeIcon;
    Link<UIWidget> _content;
    Link<UILabel> _descriptionLabel;
    Link<KeyValueLabel> _timeRow;
    ListObjectPool<KeyValueLabel> _conditionRows;
    Link<UIWidget> _materialTitle;
    Link<Selectable> _pinButton;
    ListObjectPool<RecipeMaterialInfoItem> _materialRows;
    Link<UIWidget> _toolTitle;
    Link<RecipeMaterialInfoItem> _toolRow;
    Link<Node> _buttonWidget;
    Link<SelectableButton> _nextButton;
    std::string _id;
    bool _isInit = false;
};

} // namespace Tarvish
