#include "ui/screens/shop/ShopCommodityListWithModel.h"

#include "core/text/L10N.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/shop/ContentDescription.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/shop/Commodity.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListWithModel, _infoWidget, _previewDescription, _modelViewer, _buyButton);

using L10N::T::_;

void ShopCommodityListWithModel::OnInit() {
    ShopCommodityList::OnInit();
    _buyButton->Clicked.Add(this, [this] {
        if (!SelectedId.empty()) Selected.Raise(SelectedId);
    });
}

void ShopCommodityListWithModel::SetList(const CommodityList& list, bool reset) {
    ShopCommodityList::SetList(list, reset);
    Select(SelectedId);
    if (SelectedId.empty() && !list.empty()) Select(list.front()->Id);
}

void ShopCommodityListWithModel::OnItemClicked(Commodity& commodity) {
    // Only selects: the pane's button buys.
    Select(commodity.Id);
}

void ShopCommodityListWithModel::SelectAndMoveTo(const std::string& commodityId) {
    ShopCommodityList::SelectAndMoveTo(commodityId);
    Select(commodityId);
}

void ShopCommodityListWithModel::Select(const std::string& commodityId) {
    const auto found = std::ranges::find(CurrentList, commodityId, &Commodity::Id);
    const int index = found == CurrentList.end() ? -1 : static_cast<int>(found - CurrentList.begin());
    SelectedId = index < 0 ? std::string{} : commodityId;
    auto& nodes = ScrollList().Nodes;
    for (int i = 0; i < nodes.Count(); ++i) nodes[i]->Get<ShopCommodityWidget>()->SetSelected(i == index);
    SetCommodity(index < 0 ? nullptr : CurrentList[index]);
}

std::string ShopCommodityListWithModel::PriceText(Commodity& commodity) {
    if (WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) >= 1) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(commodity.Data->VoucherId);
        return L10N::T::Format("{0} {1}", voucher ? voucher->GetIconText() : std::string{},
                               commodity.Data->VoucherAmount);
    }
    return commodity.IsFree() ? _("무료!") : commodity.GetCurrencyText(false);
}

void ShopCommodityListWithModel::SetCommodity(Commodity* commodity) {
    _isWaitPreviewData = false;
    _commodity = commodity;
    _infoWidget->GetNode()->SetActive(commodity != nullptr);
    if (!commodity) return;
    SetPreview(*commodity);
    _infoWidget->Set(*commodity);
    _buyButton->SetText(commodity->GetQuestPurchase(Yaml::CommodityCondition::Type::Level)
                            ? _("진행중")
                            : L10N::T::Format("{0}  [preset=round_box?{1}]", _("구매"), PriceText(*commodity)));
}

void ShopCommodityListWithModel::SetPreview(Commodity& commodity) {
    _isWaitPreviewData = false;
    const Yaml::ContentDescription* content = nullptr;
    if (!commodity.TryGetPreviewContent(content)) {
        _isWaitPreviewData = true;
        for (auto& description : commodity.ContentDescriptions) description.Load();
    }
    SetItemPreview(content);
}

void ShopCommodityListWithModel::OnUpdate() {
    if (!_isWaitPreviewData || !_commodity) return;
    if (!std::ranges::all_of(_commodity->ContentDescriptions, &Yaml::ContentDescription::IsLoaded)) return;
    _isWaitPreviewData = false;
    SetPreview(*_commodity);
    UIUtility::UpdateAnchors(_infoWidget->GetNode());
}

void ShopCommodityListWithModel::SetItemPreview(const Yaml::ContentDescription* content) {
    const auto* preset = content ? content->Preview() : nullptr;
    const ItemData item = preset ? ItemData::ToItem(*preset) : ItemData{};
    const bool shown = preset && ItemUtil::SetPreview(&item, _modelViewer.Get());
    _modelViewer->GetNode()->SetActive(shown);
    const std::string text = shown ? content->GetText() : std::string{};
    _previewDescription->GetNode()->SetActive(!text.empty());
    _previewDescription->SetText(text);
}

} // namespace Tarvish
