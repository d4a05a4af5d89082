// One commodity of the shop: title, price, time left on sale, description, badge, icon, the icons of its contents,
// its purchase limit and a seal while it cannot be bought. Every part is optional, so that the list's rows and the
// preview views' information panes can carry only some of them.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <string>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}
namespace Yaml {
struct ContentDescription;
}

class ItemIconTex;
class RecommendMarker;
class UILabel;
class UIWidget;

/// One content icon of a commodity, with its small text.
class ShopCommodityContentItemWidget : public Component {
    COMPONENT(ShopCommodityContentItemWidget, Component)

public:
    void Set(const Yaml::ContentDescription& description);

private:
    Link<ItemIconTex> _itemSprite;
    Ref<UILabel> _label;
};

class ShopCommodityWidget : public SelectableWidget, public virtual RectLayout::ICompatible {
    COMPONENT(ShopCommodityWidget, SelectableWidget)

public:
    using Commodity = Logic::Shop::Commodity;

    static constexpr float ContentMargin = 5;

    void Set(Commodity& commodity);
    static std::optional<std::string> GetPriceText(Commodity& commodity);
    void SetPriceLabel(Commodity& commodity);
    void SetIcon(const Commodity& commodity);
    void SetContents(const Commodity& commodity);
    void SetPurchaseLimitLabel(const Commodity& commodity);
    void SetSealed(const Commodity& commodity);
    static std::string PurchaseLimitText(const Commodity& commodity);
    static std::string SealText(const Commodity& commodity, bool& soldOut);
    /// Lays the widget's parts out again and lets the anchors under it follow.
    void UpdateLayout();
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;
    /// The content icons at the given width; the height is the given one, else that of the icons and a margin.
    Vector2 UpdateContentsItemLayout(std::optional<float> width, std::optional<float> height);

protected:
    void OnInit() override;

private:
    /// Places the content icons and returns the height that they take.
    float LayContents();
    /// Lays the content icons out in rows under one another, as many to a row as fit; returns the rows' height.
    float LayContentsInGrid(float length, Vector2 node, Vector2 start);
    /// The part of the icon's widget that its picture is drawn in: all of it, or, when the picture must not grow, its
    /// own size placed by the widget's pivot.
    Vector4 IconRegion(const std::string& sprite) const;

    bool _isLargeIcon = false;
    Ref<UILabel> _titleLabel;
    Ref<UILabel> _remainingTime;
    Ref<UILabel> _priceLabel;
    Ref<UIWidget> _contentsWidget;
    float _contentsAlign = 0;
    Ref<ShopCommodityContentItemWidget> _contentIconBase;
    Ref<UIWidget> _contentEllipsis;
    Ref<UILabel> _descriptionLabel;
    Ref<ItemIconTex> _iconTexture;
    /// Never draws the icon larger than its picture.
    bool _iconSizeLimit = false;
    Ref<UILabel> _purchaseLimitLabel;
    Ref<RecommendMarker> _recommendObject;
    Ref<UILabel> _sealedLabel;
    Ref<Node> _sealedObject;
    Ref<Node> _soldoutObject;
    /// Optional: a pane whose parts stand under one another makes room for as many rows of contents as they fill.
    RectLayout _layout;
    ListObjectPool<ShopCommodityContentItemWidget> _contentsItemList;
};

} // namespace Tarvish
