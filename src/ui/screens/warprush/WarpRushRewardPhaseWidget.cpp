/*
 * Shows one level of a stone's track and lets the player claim its paid reward. Set binds the row
 * to a stone and level, and Refresh later redraws the same binding from the current state in
 * WarpRushSystem. Both end in RefreshRewardWidget, which picks the look of an item and what a
 * click on it does. A claim goes through ShopSystem, and its answer opens the popup of received
 * rewards.
 */
#include "ui/screens/warprush/WarpRushRewardPhaseWidget.h"

#include "core/text/LocalizeUtil.h"
#include "data/season/WarpRushRewards.h"
#include "engine/scene/Node.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/controls/gauges/LevelGaugeController.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/warprush/WarpRushRewardItem.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRewardPhaseWidget, _levelReward, _cashReward, _levelGaugeController, _levelLabel);

using State = WarpRushSystem::RewardState;

WarpRushRewardItem& WarpRushRewardPhaseWidget::Reward(RewardType type) const {
    return type == RewardType::Level ? *_levelReward : *_cashReward;
}

void WarpRushRewardPhaseWidget::Set(Shared::Season2::ResourceType stone, int level,
                                    const Yaml::WarpRushReward* levelReward, const Yaml::WarpRushReward* cashReward) {
    // Stone and level are stored first, because the gauge and both rewards below look up their
    // state by them.
    _resourceType = stone;
    _level = level;
    _levelLabel->SetText(LocalizeUtil::FormatLevel(level));
    SetLevelGauge();
    SetReward(RewardType::Level, levelReward);
    SetReward(RewardType::Cash, cashReward);
}

void WarpRushRewardPhaseWidget::SetReward(RewardType type, const Yaml::WarpRushReward* reward) {
    WarpRushRewardItem& item = Reward(type);
    // A level may lack one of its two rewards; that item is hidden and the other is still filled.
    item.GetNode()->SetActive(reward != nullptr);
    if (!reward) return;
    item.Set(*reward);
    RefreshRewardWidget(type);
}

void WarpRushRewardPhaseWidget::Refresh() {
    RefreshRewardWidget(RewardType::Level);
    RefreshRewardWidget(RewardType::Cash);
    SetLevelGauge();
}

// With level 5 reached, row 4 is drawn as accepted, row 5 as the first acceptable and row 6 as not
// acceptable.
void WarpRushRewardPhaseWidget::SetLevelGauge() {
    const int reached = WarpRushSystem::Instance()->GetRewardStatus(_resourceType).Level;
    if (_level < reached)
        _levelGaugeController->SetAccepted();
    else if (_level == reached)
        _levelGaugeController->SetFirstAcceptable();
    else
        _levelGaugeController->SetNonAcceptable();
}

void WarpRushRewardPhaseWidget::RefreshRewardWidget(RewardType type) {
    const auto& rush = *WarpRushSystem::Instance();
    WarpRushRewardItem& item = Reward(type);
    const State state = rush.GetRewardState(type, _resourceType, _level);
    // An Invalid state leaves the item's look and click action untouched, since SetState would
    // throw on it.
    if (state == State::Invalid) return;
    // The lock appears on a paid reward while the package can be bought and has not been. Once it
    // is bought, or when it cannot be bought, there is no lock.
    const bool forbidden = type == RewardType::Cash && !rush.HasCashRewardPurchase() && rush.IsCashRewardPurchasable();
    // The protocol has no claim of a level reward: the server hands it out with the level. So only a paid reward is
    // offered as one to take; every other answers a tap with its tooltip.
    const bool claimable = type == RewardType::Cash && state == State::Available && !forbidden;
    if (claimable)
        item.ClickedAction = {this, [this] { RequestCashReward(); }};
    else
        item.ClickedAction = {&item, [&item] { item.ShowTooltip(); }};
    item.SetState(state, forbidden);
    // Has to follow SetState, which turns the glitter on for every Available reward. An Available
    // level reward would otherwise glitter although a click just opens its tooltip.
    if (!claimable) item.ShowEffects(false);
}

void WarpRushRewardPhaseWidget::RequestCashReward() {
    const auto* table = Yaml::WarpRushRewards::Instance();
    const Yaml::WarpRushReward* reward = table ? table->GetCashReward(_resourceType, _level) : nullptr;
    const Logic::Shop::Purchase* purchase = WarpRushSystem::Instance()->GetCashRewardPurchase();
    // Both are looked up at the click, and the claim needs both: the purchase gives the id, the
    // reward gives the commodity within it.
    if (!reward || !purchase) return;
    // Copied for the callback, because the row may be bound to another stone by the time the
    // answer arrives.
    const WarpRushSystem::Stone stone = _resourceType;
    ShopSystem::Instance()->AcceptSubPurchase(purchase->Id, reward->CommodityId,
                                              {this, [reward, stone](bool accepted) {
                                                   // A refused claim opens no popup.
                                                   if (!accepted) return;
                                                   if (auto* popup = ReceiveRewardsPopup::Queue())
                                                       popup->ShowWarpRushRewardItemReceived(
                                                           WarpRushSystem::GetDeliveryMessage(true, stone), reward);
                                               }});
}

} // namespace Tarvish
