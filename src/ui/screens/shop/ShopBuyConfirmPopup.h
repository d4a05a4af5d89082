// Asks before a purchase: the commodity in full, the list of what it contains with their previews, and the button that
// names the price. Confirming hands the commodity back to the shop screen, which sends the purchase.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}
namespace Yaml {
struct ContentDescription;
}

class SelectableButton;
class ShopCommodityContentsList;
class ShopCommodityInfoView;
class ShopCommodityItemPreview;
class UILabel;

class ShopBuyConfirmPopup : public TooltipBase {
    COMPONENT(ShopBuyConfirmPopup, TooltipBase)

public:
    using Commodity = Logic::Shop::Commodity;

    static constexpr int NarrowWidth = 700;
    static constexpr int WideWidth = 1000;

    bool DragLock() const override { return true; }
    void Set(Commodity& commodity, Callback<void(Commodity&)> confirmed);
    void ShowPreview(const Yaml::ContentDescription* data);
    void OnClickItem(const Yaml::ContentDescription* data);
    /// Asks what such a pet would be like, and shows it while its content is still the one previewed.
    void ShowPetCard(const Yaml::ContentDescription& data, int petEntityType, int level);
    const std::string& CommodityId() const { return _commodityId; }

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { Confirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get(), true}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton.Get(), true}; }
    void Confirm();
    Commodity* Current() const;

    Link<UILabel> _mainTitleLabel;
    Link<ShopCommodityInfoView> _infoWidget;
    Link<ShopCommodityItemPreview> _previewWidget;
    Link<ShopCommodityContentsList> _itemListWidget;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _confirmButton;
    std::string _commodityId;
    Callback<void(Commodity&)> _confirmed;
    const Yaml::ContentDescription* _previewData = nullptr;
};

} // namespace Tarvish
