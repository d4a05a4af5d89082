// A commodity in full for its buy confirmation: picture, title, price, badge, purchase limit, and a caption that
// gathers its description, its notices and its warning.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}

class ItemIconTex;
class RecommendMarker;
class UILabel;

class ShopCommodityInfoView : public UIWidget {
    COMPONENT(ShopCommodityInfoView, UIWidget)

public:
    void Set(Logic::Shop::Commodity& commodity);
    void SetPurchaseLimitLabel(const Logic::Shop::Commodity& commodity);
    static std::string PurchaseLimitText(const Logic::Shop::Commodity& commodity);
    /// The notices under the description, and the page that tells more; true when there is either.
    static bool GetCaptionText(const Logic::Shop::Commodity& commodity, std::string& caption, std::string& link);

private:
    Link<ItemIconTex> _iconTexture;
    Link<UILabel> _titleLabel;
    Link<UILabel> _priceLabel;
    Link<RecommendMarker> _recommendMarker;
    Link<UILabel> _purchaseLimitLabel;
    Link<Node> _captionScrollView;
    Link<UILabel> _captionLabel;
};

} // namespace Tarvish
