// One row of the market's goods list: the item, its price and how long it stays, and for a sale its money to collect.
#pragma once

#include "logic/market/Commodities.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/widgets/AnchorPoint.h"

#include <memory>
#include <optional>

namespace Tarvish {

class ItemGradeViewer;
class ItemIconTex;
class ItemModifiedCountViewer;
class SelectableButton;
class UILabel;
class UISpriteLabel;
class UISprite;

class CommodityNode : public SelectableWidget {
    COMPONENT(CommodityNode, SelectableWidget)

public:
    std::shared_ptr<Logic::Market::Commodity> Data;

    void Set(const std::shared_ptr<Logic::Market::Commodity>& commodity, Logic::Market::ProductType type);
    void RefreshReceiveButton();
    /// The chosen item's card beside the item area, over the rows; nothing while the row is not chosen.
    void ShowItemCard();
    /// The fee explained: price, fee and what the seller keeps.
    static std::string GetSalesFeeTooltip(std::string_view priceText, std::string_view feeText,
                                          std::string_view incomeText, std::int64_t price, std::int64_t fee,
                                          std::int64_t income);

protected:
    void OnInit() override;

private:
    void OnClickItemArea();
    /// Ends the item area before the receive column, or where the template puts it.
    void EndItemArea(bool beforeReceiveColumn);
    /// The receive button: asks for the money of this sale alone.
    void CollectPayment();
    void SetDuration(Logic::Market::ProductType type);
    void ApplyScreen();

    Ref<ItemIconTex> _itemIconTex;
    Ref<ItemGradeViewer> _itemGradeViewer;
    Ref<ItemModifiedCountViewer> _itemModifiedCountViewer;
    Ref<UILabel> _nameLabel;
    Ref<UILabel> _prototypeLabel;
    Ref<UILabel> _levelLabel;
    Ref<UILabel> _durabilityLabel;
    Ref<UISpriteLabel> _priceLabel;
    Ref<SelectableButton> _receiveButton;
    Ref<UILabel> _durationLabel;
    Ref<UISprite> _stateSprite;
    Ref<Node> _receiveColumn;
    Ref<Selectable> _itemArea;
    /// The item area's right side as the template has it, beside the level.
    std::optional<AnchorPoint> _itemAreaEnd;
    std::vector<Ref<Node>> _onlyLandscape;
    std::vector<Ref<Node>> _onlyOnline;
    /// The name label's place above the prototype line, as its template set it.
    std::optional<int> _nameOffset;
};

} // namespace Tarvish
