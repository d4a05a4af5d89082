// The detail panel of the recipe selector: the chosen recipe's or blueprint's title and heart, description, crafting
// time, two blocks of the conditions it sets, its materials and tool with what the player holds of each (a row tells
// more about its slot), and the size of a blueprint that grows. Its button asks the selector to craft or to build.
#pragma once

#include "core/maths/Point2.h"
#include "data/items/Sources.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "logic/crafting/CategoryItem.h"
#include "logic/items/TagFilter.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class IntSelector;
class KeyValueLabel;
class Selectable;
class SelectableButton;
class TweenScale;
class UILabel;
class UIScrollView;
class UISprite;
class UIWidget;
namespace Building {
class Blueprint;
}
namespace Crafting {
class Recipe;
}

/// One material row: a slot's name, what is held of it and what it needs. A touch tells more about the slot.
class RecipeMaterialInfoItem : public Component {
    COMPONENT(RecipeMaterialInfoItem, Component)

public:
    struct SlotStruct {
        std::string Name;
        int Count = 0;
        int RequiredCount = 0;
        int RequiredLevel = 0;
        OrTagFilter Tags;
        OrTagFilter Materials;
        std::vector<Yaml::SlotSourceInfo> SourceInfos;
    };

    Event<> Clicked;

    void Set(const SlotStruct& slot);
    void OnClick() { Clicked.Raise(); }

protected:
    void OnAwake() override;

private:
    Link<UISprite> _checkSprite;
    Link<UILabel> _textLabel;
    Link<UILabel> _countLabel;
    std::string _linkIcon = "icon_arrow_right";
};

/// A titled list of material rows, the first of which can pin the recipe to the to-do list.
class RecipeMaterialInfoWidget : public Component {
    COMPONENT(RecipeMaterialInfoWidget, Component)

public:
    using SlotStruct = RecipeMaterialInfoItem::SlotStruct;

    Event<> PinClicked;

    void Set(const std::string& title, const std::vector<SlotStruct>& slots);
    /// None hides the pin, as does a warp rush, which has no to-do list.
    void SetPinButton(std::optional<bool> isPin);
    const std::vector<SlotStruct>& Slots() const { return _slots; }

protected:
    void OnAwake() override;

private:
    void Init();
    void OnRowClicked(const RecipeMaterialInfoItem* row);

    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<Selectable> _pinButton;
    ListObjectPool<RecipeMaterialInfoItem> _materialItems;
    std::vector<SlotStruct> _slots;
    bool _isInit = false;
};

/// One block of conditions: key and value rows over a tinted ground.
class RecipeInfoConditionWidget : public Component {
    COMPONENT(RecipeInfoConditionWidget, Component)

public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    void Set(const Rows& rows);
    void SetBackgroundColor(Color color);

private:
    void Init();

    ListObjectPool<KeyValueLabel> _lists;
    Link<UISprite> _bgSprite;
    bool _isInit = false;
};

class RecipeInfoWidget : public Component {
    COMPONENT(RecipeInfoWidget, Component)

public:
    using Kind = Crafting::CategoryItem::Kind;
    using SlotStruct = RecipeMaterialInfoItem::SlotStruct;
    using Rows = std::vector<std::pair<std::string, std::string>>;

    Event<> Confirmed;
    Event<> LikeButtonClicked;
    /// The size chosen for a blueprint that grows.
    Event<int, int> BuildSizeChanged;

    /// False when the catalogue has no such entry.
    bool Show(Kind type, const std::string& id, bool reset);
    void Hide();
    Node* GetButtonTransform() const;
    const std::string& ShownId() const { return _id; }
    /// The chosen size of a blueprint that grows.
    Point2 Size() const;

    void BeginConditionSetting();
    void AddCondition(const Rows& rows, Color background);
    void EndConditionSetting();
    /// Offers sizes up to these; one of 1 or less on both sides offers none.
    void SetResizable(int xMax, int yMax);
    void SetNonResiable();

protected:
    void OnAwake() override;

private:
    void Init();
    void ShowRecipeDetailInfo(const Crafting::Recipe& recipe, bool reset);
    void ShowBlueprintDetailInfo(const Building::Blueprint& blueprint, bool reset);
    void SetHeader(const Crafting::CategoryItem& item, const std::string& description);
    void SetLike(bool like);
    void SetRemainTime(float seconds);
    void SetMaterials(const std::vector<SlotStruct>& rows, const SlotStruct& tool);
    void SetNextButton(const std::string& text);
    /// With `reset` the panel is read again from its top; otherwise it stays where the player scrolled it.
    void Relayout(bool reset);
    void UpdatePin();
    void OnPinToggle();

    Link<UILabel> _titleLabel;
    Link<Selectable> _likeButton;
    Link<Node> _likeIcon;
    Link<UIScrollView> _scrollView;
    Link<UIWidget> _content;
    Link<UILabel> _descriptionLabel;
    Link<KeyValueLabel> _timeRow;
    ListObjectPool<RecipeInfoConditionWidget> _conditionsItems;
    Link<UIWidget> _sizeSelectorWidget;
    Link<IntSelector> _xSelector;
    Link<IntSelector> _ySelector;
    ListObjectPool<RecipeMaterialInfoWidget> _materialItemWidgets;
    Link<Node> _buttonWidget;
    Link<SelectableButton> _nextButton;
    std::string _id;
    /// The heart's pop, from its template; it plays only when the player's own click on the heart is answered.
    Ref<TweenScale> _likeIconTween;
    bool _likeIconAnimation = false;
    bool _isInit = false;
};

} // namespace Tarvish
