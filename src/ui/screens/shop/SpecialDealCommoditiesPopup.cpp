/*
 * Lays out the shop's SpecialDeals as pages of a scroll list in the same order, so that an index
 * into the deals is also a page number. Set has to run before FillData and UpdateLayout, since it
 * chooses the page to open on and counts the pages. From then on _currentIndex ties the parts
 * together: the arrows, the input commands and a finished drag change it, and the texts and the
 * buy button follow the page it names. A change of the deals while the popup shows runs the same
 * three steps again.
 */
#include "ui/screens/shop/SpecialDealCommoditiesPopup.h"

#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/PageIndexSprite.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/SpecialDealCommodityWidget.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SpecialDealCommoditiesPopup, _scroll, _pageIndex, _buttonPrevious, _buttonNext, _buttonAfterwards,
                 _buttonBuyNow, _warning, _tweenerPlayer, _textWarning);

using L10N::T::_;

namespace {

/// Under which the dialogue and the chapter card give way to the deals.
constexpr std::string_view HideKey = "SpecialDealCommoditiesPopup";
constexpr float ShowAgainFade = 0.2f;

/// The dialogue and the chapter card would otherwise show through the deals, or over them.
void ShowStoryScreens(bool show) {
    // Hiding uses no fade, so the story screens are gone as the deals appear; only their return is
    // faded, over ShowAgainFade.
    DialogueGroupBase::SetStoryScreensVisible(show, std::string(HideKey), show ? ShowAgainFade : 0);
}

} // namespace

void SpecialDealCommoditiesPopup::OnAwake() {
    TooltipBase::OnAwake();
    // The input commands call the same moves as the arrow buttons, so both obey the same limits at
    // the first and last page.
    InputSystem::Instance()->On(InputCommand::PrevOnModalPopup, this, &SpecialDealCommoditiesPopup::MoveLeft);
    InputSystem::Instance()->On(InputCommand::NextOnModalPopup, this, &SpecialDealCommoditiesPopup::MoveRight);
    _scroll->AttachPageIndexSprite(_pageIndex.Get());
    // The list's own event, which comes after it has chosen the page to settle on.
    _scroll->DragFinshed.Add(this, &SpecialDealCommoditiesPopup::Scroll_DragFinshed);
    _buttonPrevious->Clicked.Add(this, &SpecialDealCommoditiesPopup::ButtonPrevious_Clicked);
    _buttonNext->Clicked.Add(this, &SpecialDealCommoditiesPopup::ButtonNext_Clicked);
    _buttonAfterwards->Clicked.Add(this, &SpecialDealCommoditiesPopup::ButtonAfterwards_Clicked);
    _buttonBuyNow->Clicked.Add(this, &SpecialDealCommoditiesPopup::ButtonBuyNow_Clicked);
}

void SpecialDealCommoditiesPopup::ButtonPrevious_Clicked() {
    MoveLeft();
}

void SpecialDealCommoditiesPopup::ButtonNext_Clicked() {
    MoveRight();
}

void SpecialDealCommoditiesPopup::ButtonAfterwards_Clicked() {
    // Only this button forgets the fresh deal. After any other way of closing, the id stays and
    // the next Set opens on that deal again if it still runs.
    ShopSystem::Instance()->FreshSpecialDealId.clear();
    Hide();
}

void SpecialDealCommoditiesPopup::Scroll_DragFinshed() {
    // A page dragged into view is the one that buying now buys.
    const int page = _scroll->GetGoalNodeIndex();
    // A drag that falls back to its own page changes nothing, and the warning's tween is not
    // played again for it.
    if (page == _currentIndex) return;
    _currentIndex = page;
    RefreshButtonAndTexts();
}

void SpecialDealCommoditiesPopup::OnShow() {
    TooltipBase::OnShow();
    ShowStoryScreens(false);
}

void SpecialDealCommoditiesPopup::OnHide() {
    ShowStoryScreens(true);
    TooltipBase::OnHide();
}

void SpecialDealCommoditiesPopup::OnEnable() {
    TooltipBase::OnEnable();
    if (ShopSystem::HasInstance())
        ShopSystem::Instance()->SpecialDealsUpdated.Add(this,
                                                        &SpecialDealCommoditiesPopup::ShopSystem_SpecialDealsUpdated);
}

void SpecialDealCommoditiesPopup::OnDisable() {
    // The shop may be gone before the popup when everything is torn down, hence the check before
    // unsubscribing.
    if (ShopSystem::HasInstance()) ShopSystem::Instance()->SpecialDealsUpdated.RemoveAll(this);
    TooltipBase::OnDisable();
}

bool SpecialDealCommoditiesPopup::Set() {
    // Both are reset before the early return, so that no page number outlives an empty list. With
    // deals A, B and C and C as the fresh one, the result is index 2 and count 3; a fresh id that
    // no longer runs leaves index 0.
    _currentIndex = 0;
    _pageCount = 0;
    const auto& shop = *ShopSystem::Instance();
    if (shop.SpecialDeals.empty()) return false;
    if (!shop.FreshSpecialDealId.empty()) {
        const auto found =
            std::ranges::find(shop.SpecialDeals, shop.FreshSpecialDealId, &Messages::SpecialDeal::CommodityId);
        if (found != shop.SpecialDeals.end()) _currentIndex = static_cast<int>(found - shop.SpecialDeals.begin());
    }
    _pageCount = static_cast<int>(shop.SpecialDeals.size());
    return true;
}

SpecialDealCommodityWidget* SpecialDealCommoditiesPopup::GetSpecialDealCommodityWidget(int index) const {
    // Checked against the pages really in the list, not _pageCount, so callers get null for a page
    // that is not there and must test for it.
    if (index < 0 || index >= _scroll->Nodes.Count()) return nullptr;
    return _scroll->Nodes[index]->Get<SpecialDealCommodityWidget>();
}

void SpecialDealCommoditiesPopup::FillData() {
    _scroll->Nodes.BeginLoad();
    for (const auto& deal : ShopSystem::Instance()->SpecialDeals) {
        if (auto* widget = _scroll->Nodes.GetNext()->Get<SpecialDealCommodityWidget>()) widget->Set(deal);
    }
    _scroll->Nodes.EndLoad();
    _pageIndex->Make(_pageCount);
    // Comes after the loop because it reads the deal and banner back from the page's widget, which
    // Set has just filled.
    RefreshButtonAndTexts();
}

void SpecialDealCommoditiesPopup::RefreshButtonAndTexts() {
    const auto* page = GetSpecialDealCommodityWidget(_currentIndex);
    if (!page) return;
    // Looked up again by id at each refresh. If the shop does not know the commodity, the button
    // loses its price box and is disabled.
    auto* commodity = ShopSystem::Instance()->GetCommodity(page->SpecialDeal.CommodityId);
    _buttonBuyNow->SetText(
        commodity ? L10N::T::Format("{0}  [preset=round_box?{1}]", _("구매"), commodity->GetCurrencyText(false))
                  : _("구매"));
    _buttonBuyNow->SetDisabled(!commodity);
    _warning->SetActive(page->SpecialDealBanner != nullptr);
    if (!page->SpecialDealBanner) return;
    _textWarning->SetText(page->SpecialDealBanner->WarningDescription.ToString());
    if (_tweenerPlayer) _tweenerPlayer->Play();
}

void SpecialDealCommoditiesPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    _scroll->ResetPosition();
    // Has to follow the reset, which would otherwise undo the move to the chosen page.
    _scroll->MoveToNode(_currentIndex, true, true);
}

void SpecialDealCommoditiesPopup::OnVisibleUpdate() {
    const float view = _scroll->ViewLength();
    // The page comes from the offset the list is heading for: a view of 600 and a goal of 1200
    // give page 2, which with three pages hides the next arrow and shows the previous one. A view
    // without length counts as page 0 and avoids a division by zero.
    const int page = view > 0 ? static_cast<int>(std::floor(_scroll->GoalOffset() / view)) : 0;
    _buttonPrevious->GetNode()->SetActive(_pageCount >= 2 && page > 0);
    _buttonNext->GetNode()->SetActive(_pageCount >= 2 && page < _scroll->Nodes.Count() - 1);
}

void SpecialDealCommoditiesPopup::MoveTo(int index) {
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // pages, which std::clamp does not allow. With three pages, index 3 becomes 2.
    _currentIndex = std::clamp(index, 0, std::max(0, _pageCount - 1));
    _scroll->MoveToNode(_currentIndex, false, true);
    RefreshButtonAndTexts();
}

void SpecialDealCommoditiesPopup::MoveRight() {
    // The arrow's active state, set in OnVisibleUpdate, doubles as the test for a further page,
    // also for input commands and the confirm key. The step counts from the page the list is
    // heading for.
    if (_buttonNext->GetNode()->IsActiveSelf()) MoveTo(_scroll->GetGoalNodeIndex() + 1);
}

void SpecialDealCommoditiesPopup::MoveLeft() {
    if (_buttonPrevious->GetNode()->IsActiveSelf()) MoveTo(_scroll->GetGoalNodeIndex() - 1);
}

void SpecialDealCommoditiesPopup::ButtonBuyNow_Clicked() {
    const auto* page = GetSpecialDealCommodityWidget(_currentIndex);
    if (!page) return;
    // Copied, because the answer may come after the popup has closed and its page holds another
    // deal. For the same reason the callback is bound to the shop and not to this popup.
    const std::string id = page->SpecialDeal.CommodityId;
    ShopSystem::Instance()->GetPurchasableCommodities({ShopSystem::Instance().Get(),
                                                       [id](const auto&) {
                                                           if (auto* shop = UIManager::FindScript<ShopGroup>())
                                                               shop->Open(id, true);
                                                       }},
                                                      true);
    Hide();
}

void SpecialDealCommoditiesPopup::ShopSystem_SpecialDealsUpdated() {
    if (State() != VisibleState::Show) return;
    // With the last deal gone there is nothing left to page through. Otherwise Set chooses the
    // page anew, so the list returns to the fresh deal or the first page.
    if (!Set()) return Hide();
    FillData();
    UpdateLayout();
}

} // namespace Tarvish
