// The view of a random box's category: its sub-categories as tiles, the box with its information, what it may hold
// with a preview of the chosen one, and a purchase button for each box of the category (one box, ten boxes ...).
#pragma once

#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/screens/shop/ShopCommodityListBase.h"
#include "ui/screens/shop/ShopMotionChips.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>

namespace Tarvish {

namespace Yaml {
struct WeightedItemContent;
}

class ItemData;
class ItemIconTex;
class NodesScrollView;
class SelectableButton;
class ShopCommodityWidget;
class UIModelViewer;
class UIWidget;

class ShopCommodityListWithRandomBox : public ShopCommodityListBase, public IScreenResizeReceiver {
    COMPONENT(ShopCommodityListWithRandomBox, ShopCommodityListBase)

public:
    static constexpr float ButtonGap = 10;

    void SelectAndMoveTo(const std::string&) override {}
    void SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) override;
    void RefreshCategoryNotification() override;
    void SetList(const CommodityList& list, bool reset) override;
    void OnChangeScreenSize() override;
    void SelectItemContent(int index, bool showTooltip);
    /// The player's figure plays the motion that the box may hold at that index.
    void SelectMotionContent(int index);
    /// One chip for each motion that the previewed item unlocks; none clears them.
    void SetEmotionalMotions(const std::vector<std::string>* motions);
    /// None, or a motion the catalogue lacks, brings back the figure's own clip.
    void PlayMotion(const std::string* key);

protected:
    void OnInit() override;

private:
    void Set(Commodity* commodity, bool reset);
    std::vector<const Yaml::WeightedItemContent*> ShownItems() const;
    void ShowItemPreview(const ItemData* item);
    void ShowPicture(const Yaml::WeightedItemContent* content);
    /// The name and level of the content at that index, over its tile.
    void ShowContentTooltip(int index, std::string text);
    void FillItems(bool reset);
    void FillMotions(bool reset);

    Link<NodesScrollView> _categoryList;
    Link<NodesScrollView> _itemContentsScroll;
    Link<NodesScrollView> _motionContentsScroll;
    Link<UIWidget> _buttonContainer;
    Link<SelectableButton> _buttonBase;
    Link<ShopCommodityWidget> _infoWidget;
    Link<UIModelViewer> _modelViewer;
    /// The chosen content's own picture, in the pane while it has no model to turn.
    Ref<ItemIconTex> _previewIcon;
    ListObjectPool<SelectableButton> _buttonList;
    ShopMotionChips _emotionalMotions;
    Commodity* _commodity = nullptr;
    std::optional<int> _selectedContent;
    const Yaml::WeightedItemContent* _loadingItem = nullptr;
};

} // namespace Tarvish
