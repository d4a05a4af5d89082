// The collapsible pages of an item's details besides its performance: the reform slots and their tags, the
// maintenance (or repair-kit) rows, and the recipes or blueprints that can use the item, as rows that may link to the
// recipe selector.
#pragma once

#include "logic/crafting/RecipeSystem.h"
#include "ui/screens/inventory/ItemContextBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
class KeyValueLabel;
class TagsViewerWidget;
class UISprite;

namespace Building {
class Blueprint;
}
namespace Crafting {
class Recipe;
}
namespace Messages {
struct ReformSlot;
}

/// One recipe or blueprint that can use the item.
class ItemContextCraftInfoValue : public UIWidget, public virtual PointerHandler {
    COMPONENT(ItemContextCraftInfoValue, UIWidget)

public:
    using RecipeType = RecipeSystem::RecipeType;

    void Set(const Crafting::Recipe& recipe, bool enableCraftLink);
    void Set(const Building::Blueprint& blueprint, bool enableCraftLink);
    void SetIcon(const std::string& sprite);
    void OnClick() override;

    RecipeType Kind() const { return _type; }
    const std::string& Id() const { return _id; }
    std::string Text() const;

private:
    void Show(RecipeType type, const std::string& id, const std::string& name, const std::string& icon, bool link);

    Link<UISprite> _icon;
    Link<UILabel> _text;
    bool _enableCraftLink = false;
    RecipeType _type = RecipeType::None;
    std::string _id;
};

/// "제작 가능한 아이템" or, for its copy, "건설 가능한 건축물".
class ItemContextCraftInfo : public ItemContextBase {
    COMPONENT(ItemContextCraftInfo, ItemContextBase)

public:
    void Init() override;
    void Set(const std::vector<const Crafting::Recipe*>& recipes, bool enableCraftLink);
    void Set(const std::vector<const Building::Blueprint*>& blueprints, bool enableCraftLink);
    void Clear();
    void UpdateLayout();
    const ListObjectPool<ItemContextCraftInfoValue>& Rows() const { return _components; }

private:
    template <class Entry>
    void Fill(const std::vector<const Entry*>& entries, bool enableCraftLink, const char* header);

    ListObjectPool<ItemContextCraftInfoValue> _components;
};

/// One reform slot: the recipe that fills it and the tags it gives.
class ItemContextReformSlot : public UIWidget {
    COMPONENT(ItemContextReformSlot, UIWidget)

public:
    void Init();
    void Set(const Messages::ReformSlot& slot);
    void ShowUpperDotLine(bool show);
    void UpdateLayout();
    std::string Text() const;

private:
    Link<UIWidget> _slotInfo;
    Link<Node> _upperDotLine;
    Link<UISprite> _icon;
    Link<UILabel> _text;
    Link<UIWidget> _tagsWidget;
    Link<TagsViewerWidget> _tagsViewer;
};

class ItemContextReform : public ItemContextBase {
    COMPONENT(ItemContextReform, ItemContextBase)

public:
    void Init() override;
    void Set(const ItemData& item);
    void Clear();
    void TooltipButton_Clicked();
    const ListObjectPool<ItemContextReformSlot>& Slots() const { return _slots; }

private:
    Link<UIWidget> _tooltipButton;
    ListObjectPool<ItemContextReformSlot> _slots;
    bool _initialized = false;
};

/// How the item is kept up: whether it can be repaired and with what, or a repair kit's strength.
class ItemContextRepair : public ItemContextBase {
    COMPONENT(ItemContextRepair, ItemContextBase)

public:
    void Init() override;
    void Set(const ItemData* item);
    void AddKeyValueInfo(const std::string& key, const std::string& value);
    void UpdateLayout();
    std::vector<std::pair<std::string, std::string>> ShownRows() const;

private:
    ListObjectPool<KeyValueLabel> _simpleValues;
    bool _initialized = false;
};

} // namespace Tarvish
