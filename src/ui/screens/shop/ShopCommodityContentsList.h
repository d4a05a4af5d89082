// What a commodity contains, one row a content, shown once every row's preview has loaded; and the 3D preview of the
// content that the player picks.
#pragma once

#include "engine/base/Event.h"
#include "ui/screens/shop/ShopMotionChips.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish {

namespace Yaml {
struct ContentDescription;
}

class ItemIconTex;
class QScrollView;
class UILabel;
class UIModelViewer;
class SelectableWidget;

class ShopCommodityContentItem : public UIWidget {
    COMPONENT(ShopCommodityContentItem, UIWidget)

public:
    void Set(const Yaml::ContentDescription& description);

private:
    Link<ItemIconTex> _iconTexture;
    Link<UILabel> _nameLabel;
    Link<UILabel> _textLabel;
    Link<Node> _hasDetailSprite;
};

class ShopCommodityContentsList : public UIWidget {
    COMPONENT(ShopCommodityContentsList, UIWidget)

public:
    Event<const Yaml::ContentDescription*> Clicked;

    void Set(std::vector<Yaml::ContentDescription>* items);
    void SelectItem(int index);
    bool IsItemsLoaded() const;

private:
    void OnUpdate() override;
    void Init();
    void SetList();
    void OnClickItem(int index);

    Link<QScrollView> _itemList;
    std::vector<Yaml::ContentDescription>* _items = nullptr;
    bool _isDirty = false;
    bool _isInit = false;
};

class ShopCommodityItemPreview : public UIWidget {
    COMPONENT(ShopCommodityItemPreview, UIWidget)

public:
    Event<> Closed;

    /// Whether the content has a preview, which then shows.
    bool SetPreview(const Yaml::ContentDescription* data);

private:
    void OnStart() override;
    void OnMotionClick(int index);

    Link<SelectableWidget> _previewCloseButton;
    Link<UIModelViewer> _previewViewer;
    /// The emote motions that the previewed item unlocks.
    ShopMotionChips _motionChips;
};

} // namespace Tarvish
