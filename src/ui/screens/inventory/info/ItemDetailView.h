// The lower half of the item information panel: a list of the item's help, its tags and five pages that fold (reform
// slots, performance, maintenance, and the recipes and blueprints that use it). Which pages are open is remembered
// for every panel as long as the game runs.
#pragma once

#include "ui/framework/controls/scrolling/QWidgetScrollView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class ItemContextBase;
class ItemContextCraftInfo;
class ItemContextPerformance;
class ItemContextReform;
class ItemContextRepair;
class ItemData;
class TagData;
class TagsViewerWidget;
class UILabel;

namespace Messages {
struct Pet;
struct ReformSlot;
} // namespace Messages

namespace Building {
class Blueprint;
}
namespace Crafting {
class Recipe;
}

class ItemDetailView : public QWidgetScrollView {
    COMPONENT(ItemDetailView, QWidgetScrollView)

public:
    void Init();
    void Set(std::shared_ptr<const ItemData> item, bool enableRecipeLink);
    void Set(const Messages::Pet& pet);

    /// The item's tags less what its reform slots give them; a tag left below level 1 is not shown.
    static std::vector<TagData> EnumerateAdjustedItemTags(const std::vector<TagData>& tags,
                                                          const std::vector<Messages::ReformSlot>& slots);

    ItemContextReform& Reform() const { return *_reformInfo; }
    ItemContextPerformance& Performance() const { return *_performanceInfo; }
    ItemContextRepair& Repair() const { return *_repairInfo; }
    ItemContextCraftInfo& Recipes() const { return *_recipeInfo; }
    ItemContextCraftInfo& Blueprints() const { return *_blueprintInfo; }
    TagsViewerWidget& Tags() const { return *_tagsViewer; }
    const UILabel& HelpLabel() const { return *_itemHelpLabel; }
    bool ShowsHelp() const;

    /// Opens every page kind again, as at start.
    static void ResetRemembered();

private:
    void OnDataFillFinished();
    void OnControlExpandChanged(ItemContextBase* page);
    bool& RememberedState(const ItemContextBase* page) const;

    static inline bool _reformInfoOpend = true;
    static inline bool _performanceInfoOpend = true;
    static inline bool _repairInfoOpend = true;
    static inline bool _recipeInfoOpend = true;
    static inline bool _blueprintInfoOpend = true;
    static inline std::map<std::string, int> _reformSlotTagLevels;

    Link<UIWidget> _itemHelpWidget;
    Link<UILabel> _itemHelpLabel;
    /// The tags section, which the viewer makes as tall as its tags need.
    Link<UIWidget> _tagsWidget;
    Link<TagsViewerWidget> _tagsViewer;
    Link<ItemContextReform> _reformInfo;
    Link<ItemContextPerformance> _performanceInfo;
    Link<ItemContextRepair> _repairInfo;
    Link<ItemContextCraftInfo> _recipeInfo;
    Ref<ItemContextCraftInfo> _blueprintInfo;
    std::vector<const Crafting::Recipe*> _availableRecipes;
    std::vector<const Building::Blueprint*> _availableBlueprints;
    bool _isInit = false;
};

} // namespace Tarvish
