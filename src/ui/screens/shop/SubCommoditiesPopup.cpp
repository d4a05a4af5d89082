#include "ui/screens/shop/SubCommoditiesPopup.h"

#include "core/text/L10N.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/gauges/LevelGaugeController.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SubCommodityItem, _nameLabel, _rewardBase, _receiveButton, _receivedLabel, _background,
                 _levelGaugeController);
DEFINE_COMPONENT(SubCommoditiesPopup, _titleLabel, _subTitleLabel, _iconTexture, _subCommodityList);

using L10N::T::_;

namespace {

constexpr float RewardGap = 8;
/// The gauge stops this far short of each step's middle.
constexpr float GaugeGap = 10;

} // namespace

void SubCommodityItem::Init() {
    if (std::exchange(_isInit, true)) return;
    _receivedLabel->SetText(_("받음"));
    _receiveButton->SetText(_("받기"));
    _receiveButton->Clicked.Add(this, [this] { Received.Raise(_id); });
    _rewards.BaseObject = _rewardBase.Get();
    _rewards.Init();
}

void SubCommodityItem::Set(const Logic::Shop::Commodity& sub) {
    Init();
    _id = sub.Id;
    _nameLabel->SetText(sub.Title());
    _rewards.BeginLoad();
    for (const auto& description : sub.ContentDescriptions) {
        // Fetched now, so that an item's name is known by the time the reward popup names it.
        description.Load();
        _rewards.GetNext()->Set(description);
    }
    _rewards.EndLoad();
    float x = 0;
    for (ShopCommodityContentItemWidget* reward : _rewards) {
        reward->GetNode()->SetLocalPosition({x, 0, 0});
        x += static_cast<float>(reward->GetNode()->Get<UIWidget>()->Width()) + RewardGap;
    }
}

void SubCommodityItem::SetLook(bool buttonShown, bool enabled, bool emphasis, bool background) {
    Init();
    _receiveButton->GetNode()->SetActive(buttonShown);
    _receiveButton->SetDisabled(!enabled);
    _receiveButton->SetEffect(emphasis ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
    _receivedLabel->GetNode()->SetActive(!buttonShown);
    _background->GetNode()->SetActive(background);
}

void SubCommodityItem::SetAccepted() {
    SetLook(false, false, false, false);
    _levelGaugeController->SetAccepted();
}

void SubCommodityItem::SetFirstAcceptable() {
    SetLook(true, true, true, true);
    _levelGaugeController->SetFirstAcceptable();
}

void SubCommodityItem::SetAcceptable() {
    SetLook(true, false, false, false);
    _levelGaugeController->SetAcceptable();
}

void SubCommodityItem::SetNonAcceptable() {
    SetLook(true, false, false, false);
    _levelGaugeController->SetNonAcceptable();
}

void SubCommodityItem::SetGaugeHeight(float height) {
    _levelGaugeController->SetGaugeHeight(height);
}

void SubCommoditiesPopup::OnAwake() {
    TooltipBase::OnAwake();
    _subCommodityList->Nodes.Init({this, [this](Node* node) {
                                       node->Get<SubCommodityItem>()->Received.Add(
                                           this, &SubCommoditiesPopup::OnSubCommodityReceive);
                                   }});
}

void SubCommoditiesPopup::Set(Logic::Shop::Purchase& purchase) {
    _purchaseId = purchase.Id;
    _commodityId = purchase.CommodityId;
    // Kept, so that the ladder still shows once its last step has taken the purchase out of the storage.
    const auto& purchases = ShopSystem::Instance()->Purchases();
    const auto found = std::ranges::find(purchases, &purchase, &std::shared_ptr<Logic::Shop::Purchase>::get);
    _purchase = found == purchases.end() ? std::make_shared<Logic::Shop::Purchase>(purchase) : *found;
}

void SubCommoditiesPopup::OnShow() {
    TooltipBase::OnShow();
    ShopSystem::Instance()->AcceptableSubPurchasesUpdated.Add(this, [this] {
        FillData();
        UpdateLayout();
    });
}

void SubCommoditiesPopup::OnHide() {
    if (ShopSystem::HasInstance()) ShopSystem::Instance()->AcceptableSubPurchasesUpdated.RemoveAll(this);
    _reset = true;
    TooltipBase::OnHide();
}

void SubCommoditiesPopup::FillData() {
    const Logic::Shop::Commodity* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
    if (!commodity || !_purchase) return;
    _iconTexture->SetIcon(commodity->GetIcon(false), false);
    _titleLabel->SetText(commodity->Title());
    _subTitleLabel->SetText(commodity->Description());
    const auto* acceptable = ShopSystem::Instance()->GetAcceptableSubPurchase(_purchaseId);
    bool firstSeen = true;
    auto& nodes = _subCommodityList->Nodes;
    nodes.BeginLoad();
    for (const auto& sub : commodity->SubCommodities) {
        auto* item = nodes.GetNext()->Get<SubCommodityItem>();
        const bool isAcceptable =
            acceptable && std::ranges::find(acceptable->AcceptableSubIds, sub.Id) != acceptable->AcceptableSubIds.end();
        const bool received = _purchase->GetSubAcceptedAt(sub.Id).has_value();
        item->Set(sub);
        if (received)
            item->SetAccepted();
        else if (!isAcceptable)
            item->SetNonAcceptable();
        else if (firstSeen)
            item->SetFirstAcceptable();
        else
            item->SetAcceptable();
        if (isAcceptable) firstSeen = false;
    }
    nodes.EndLoad();
    // The gauge joins the middles of neighbouring steps, short of each by the gap.
    float previousHeight = 0;
    bool first = true;
    for (Node* node : nodes) {
        const float height = node->Get<UIWidget>()->GetHeight();
        node->Get<SubCommodityItem>()->SetGaugeHeight(first ? 0
                                                            : previousHeight / 2 - GaugeGap + height / 2 - GaugeGap);
        previousHeight = height;
        first = false;
    }
}

void SubCommoditiesPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    _subCommodityList->Reposition(_reset, false);
    _reset = false;
}

void SubCommoditiesPopup::OnSubCommodityReceive(const std::string& subId) {
    UIManager::Alarm()->HideNotify(ShopGroup::ToSubPurchaseKey(_purchaseId, subId), true);
    const std::string commodityId = _commodityId;
    ShopSystem::Instance()->AcceptSubPurchase(
        _purchaseId, subId, {this, [commodityId, subId](bool success) {
                                 if (!success) return;
                                 const auto* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
                                 if (!commodity) return;
                                 const Logic::Shop::Commodity* step = nullptr;
                                 for (const auto& sub : commodity->SubCommodities)
                                     if (sub.Id == subId) step = &sub;
                                 if (auto* rewards = ReceiveRewardsPopup::Queue()) rewards->ShowCommodityRewarded(step);
                             }});
}

} // namespace Tarvish
