/*
 * Runs the stone exchange tab. Choosing a sub tab stores the stone and rebuilds the reward rows
 * and the bottom box for it. Changes of status or purchases mark the tab dirty, and the next
 * OnUpdate redraws the rows in use without rebuilding them or moving the scroll position. The
 * bottom box is outside that refresh and is filled directly when the reward status changes.
 */
#include "ui/screens/warprush/WarpRushRewards.h"

#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "data/season/WarpRushRewards.h"
#include "engine/scene/Node.h"
#include "logic/season/SeasonSystem.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/ShopSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/messages/world/Seasons.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/screens/warprush/WarpRushRewardListPopup.h"
#include "ui/screens/warprush/WarpRushRewardPhaseWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRewards, _subTabList, _rewardList, _rewardBoxSprite, _levelRewardText, _cashRewardText,
                 _cashRewardIcon, _notOnSaleLabel, _cashRewardBackground, _bottomBoxSprite, _bottomSubLevelGauge,
                 _bottomDescription, _bottomSubDescription, _bottomDeliveryButton, _bottomRewardListButton,
                 _bottomDeliveryButtonBackground, _dateLimitLabel, _cashShopLinkButton, _layout);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr int SubTabWidth = 200;
// The alpha is 50 of 255, about 0.2, so both backgrounds are faint tints.
const Color OnSaleBackground = Color::FromRgb(0xffd85b, 50 / 255.0f);
const Color OffSaleBackground = Color::FromRgb(0x000000, 50 / 255.0f);

} // namespace

std::string WarpRushRewards::GetSubTabName(Stone stone) {
    switch (stone) {
    case Stone::AlphaStone: return _("알파");
    case Stone::BravoStone: return _("브라보");
    case Stone::CharlieStone: return _("찰리");
    default: return {};
    }
}

void WarpRushRewards::Init() {
    // Stays hidden until a warp rush season is known and gives the label its end date.
    _dateLimitLabel->GetNode()->SetActive(false);
    _levelRewardText->SetText(_("레벨 달성 보상"));
    _notOnSaleLabel->SetText(_("현재 판매 중인 상품이 아닙니다."));
    // Hidden until Refresh has checked whether the package can be bought.
    _cashShopLinkButton->GetNode()->SetActive(false);
    _cashShopLinkButton->Clicked.Add(this, [] {
        const auto* commodity = WarpRushSystem::Instance()->GetCashRewardCommodity();
        // The shop is searched for just when there is a commodity, so a shop that is found also
        // means that commodity is not null below.
        auto* shop = commodity ? UIManager::FindScript<ShopGroup>() : nullptr;
        if (shop) shop->Open(commodity->Id, true);
    });
    auto& rush = *WarpRushSystem::Instance();
    // These handlers just set a flag, so several updates before the next OnUpdate cost one
    // Refresh.
    rush.RewardStatusUpdated.Add(this, &WarpRushRewards::SetDirty);
    ShopSystem::Instance()->PurchasesUpdated.Add(this, &WarpRushRewards::SetDirty);
    ShopSystem::Instance()->AcceptableSubPurchasesUpdated.Add(this, &WarpRushRewards::SetDirty);

    _subTabList->BeginLoad();
    // SelectSubTab casts the tab's index straight to Stone, so the order here has to match the
    // values of the enum.
    for (const Stone stone : {Stone::AlphaStone, Stone::BravoStone}) _subTabList->AddText(GetSubTabName(stone));
    _subTabList->EndLoadByFixedSize(SubTabWidth);
    _subTabList->Clicked.Add(this, &WarpRushRewards::SelectSubTab);

    _bottomRewardListButton->SetText(_("보상품 목록"));
    _bottomRewardListButton->Clicked.Add(this, [this] {
        auto* popup = UIManager::Popup()->Tooltip<WarpRushRewardListPopup>();
        popup->Set(_currentSubTab);
        popup->Show();
    });
    // The protocol has no request for an exchange: the server exchanges the stones as they are delivered, so the
    // button shows the price of the next box and is not offered as something to press.
    _bottomDeliveryButton->SetDisabled(true);
    // A second handler on the same event, since Refresh does not touch the level, progress and
    // price at the bottom.
    rush.RewardStatusUpdated.Add(this, &WarpRushRewards::FillBottom);
    Logic::SeasonSystem::Instance()->SeasonUpdated.Add(this, &WarpRushRewards::SeasonSystem_SeasonUpdated);
    // Called once by hand for a season that is already known; later changes come through the
    // event.
    SeasonSystem_SeasonUpdated();
}

void WarpRushRewards::SeasonSystem_SeasonUpdated() {
    const auto* season = WarpRushSystem::Instance()->GetWarpRushSeason();
    // Without a season the label keeps its present state, which is hidden if no season was ever
    // found.
    if (!season) return;
    _dateLimitLabel->GetNode()->SetActive(true);
    _dateLimitLabel->SetText(WarpRushGroup::GetDateLimitSyncString(season->Until, "{0}"));
}

void WarpRushRewards::OnEnable() {
    Component::OnEnable();
    // Forces a Refresh on the next update, whatever changed while the tab was disabled.
    _isDirty = true;
    // Picks the first tab on the first showing. After that the player's choice is kept when the
    // tab is enabled again.
    if (_currentSubTab == Stone::Invalid) SelectSubTab(0);
    OnChangeScreenSize();
}

void WarpRushRewards::OnUpdate() {
    if (_isDirty) Refresh();
}

void WarpRushRewards::SelectSubTab(int index) {
    // Clicking the current tab again does nothing, so the list is not rebuilt and keeps its scroll
    // position.
    if (static_cast<Stone>(index) == _currentSubTab) return;
    // Must be stored before the two fills, which both read it.
    _currentSubTab = static_cast<Stone>(index);
    _subTabList->Select(index);
    FillRewards();
    FillBottom();
}

void WarpRushRewards::FillRewards() {
    const auto& rush = *WarpRushSystem::Instance();
    _rewardBoxSprite->SetSprite(WarpRushSystem::GetResourceBoxIcon(_currentSubTab));
    const auto* commodity = rush.GetCashRewardCommodity();
    // The title falls back to a fixed name when there is no commodity for the package.
    _cashRewardText->SetText(commodity ? commodity->Title() : _("브라이언의 선물"));
    const bool onSale = rush.IsCashRewardOnSale();
    _cashRewardIcon->SetColor(onSale ? Color(PresetColor::UIYellow) : Color(1, 1, 1, 0.3f));
    _cashRewardText->SetColor(onSale ? Color(PresetColor::UIYellow) : Color(1, 1, 1, 0.3f));
    _cashRewardBackground->SetColor(onSale ? OnSaleBackground : OffSaleBackground);
    _notOnSaleLabel->GetNode()->SetActive(!onSale);

    const auto* table = Yaml::WarpRushRewards::Instance();
    const auto* levels = table ? Collections::TryGet(table->SupplyLevels, _currentSubTab) : nullptr;
    if (!levels) return;
    auto& rows = _rewardList->Nodes;
    rows.BeginLoad();
    for (const auto& level : *levels) {
        Node* row = rows.GetNext();
        // GetNext does not activate a row. It is made active before Set, so a glitter chosen there
        // can be applied at once.
        row->SetActive(true);
        // Either reward may be null for a level; the row then hides that half.
        row->Get<WarpRushRewardPhaseWidget>()->Set(_currentSubTab, level.Level,
                                                   table->GetLevelReward(_currentSubTab, level.Level),
                                                   table->GetCashReward(_currentSubTab, level.Level));
    }
    // Hides the rows beyond this stone's levels. After a stone with 30 levels, one with 20 leaves
    // ten rows inactive for later use.
    rows.EndLoad();
    _rewardList->ResetPosition();
}

void WarpRushRewards::FillBottom() {
    // The status event can arrive before OnEnable has chosen the first tab.
    if (_currentSubTab == Stone::Invalid) return;
    const auto status = WarpRushSystem::Instance()->GetRewardStatus(_currentSubTab);
    _bottomBoxSprite->SetSprite(WarpRushSystem::GetResourceBoxIcon(_currentSubTab));
    _bottomDescription->SetText(
        Format("<em>{0}</em> {1}", _("{0:lv:}", status.Level), WarpRushSystem::GetBoxName(_currentSubTab)));
    // Both counts are cast to avoid integer division. If the total were 10, a count of 3 would
    // give 0.3 rather than 0.
    const float progress =
        static_cast<float>(status.Count) / static_cast<float>(WarpRushSystem::TotalRewardSubLevelCount);
    // At a full gauge the count and its arrow are blank.
    _bottomSubDescription->SetText(progress < 1 ? Format("<em>{0}  [icon=icon_arrow_right]</em>", status.Count) : "");
    const auto* table = Yaml::WarpRushRewards::Instance();
    // The price belongs to the level now reached; without the table it shows as 0.
    const int price = table ? table->GetSupplyAmount(_currentSubTab, status.Level) : 0;
    _bottomDeliveryButton->SetText(Format("{0} [preset=round_box?[icon={1}]   {2}]", _("워프 스톤 교환"),
                                          WarpRushSystem::GetResourceIcon(_currentSubTab), price));
    _bottomSubLevelGauge->SetFillAmount(progress);
}

void WarpRushRewards::Refresh() {
    // Cleared before the work, so a change reported during it marks the tab again for the next
    // update.
    _isDirty = false;
    for (Node* row : _rewardList->Nodes)
        if (row->IsActiveSelf()) row->Get<WarpRushRewardPhaseWidget>()->Refresh();
    const auto& rush = *WarpRushSystem::Instance();
    const bool purchased = rush.HasCashRewardPurchase();
    const bool purchasable = rush.IsCashRewardPurchasable();
    // The link and the icon exclude each other: the link shows while the package is unbought and
    // can be bought, and the icon in every other case.
    _cashShopLinkButton->GetNode()->SetActive(!purchased && purchasable);
    _cashRewardIcon->GetNode()->SetActive(purchased || !purchasable);
}

void WarpRushRewards::OnChangeScreenSize() {
    // The portrait background is switched before the layout is updated, so the layout runs with it
    // in its new state. OnEnable calls this too, which covers a screen that changed while the tab
    // was disabled.
    _bottomDeliveryButtonBackground->SetActive(UIManager::IsPortraitScreen());
    _layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
