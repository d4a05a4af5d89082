/*
 * Fills one row of the goods list from a product and refills it when the row is given another. Set
 * stores the product in Data and writes the labels from its item, and the product type then
 * decides the time text, the receive column and where the item area ends. Clicks read Data at the
 * moment they happen, so they act on whatever product the row holds by then. What the template set
 * for anchors is remembered before the first change, because later fills must be able to return to
 * it.
 */
#include "ui/screens/market/CommodityNode.h"

#include "actors/pets/PetExtension.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/market/MarketSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CommodityNode, _itemIconTex, _itemGradeViewer, _itemModifiedCountViewer, _nameLabel, _prototypeLabel,
                 _levelLabel, _durabilityLabel, _priceLabel, _receiveButton, _durationLabel, _stateSprite,
                 _receiveColumn, _itemArea, _onlyLandscape, _onlyOnline);

using L10N::T::_;
using Logic::Market::ProductType;
using Shared::Market::ProductState;

namespace {

constexpr float TooltipSeconds = 3600;
// A sale 45 seconds old reads as just now, one of 1500 seconds is formatted with minutes as its
// unit and one of 7200 with hours.
constexpr double JustNowSeconds = 60;
constexpr double HourSeconds = 3600;
const Color FavoriteMarkColor{1, 1, 1, 0.75f};

} // namespace

void CommodityNode::OnInit() {
    SelectableWidget::OnInit();
    // The handlers are added once per row, not once per product, since they look up Data when they
    // run.
    if (_itemArea) _itemArea->Clicked.Add(this, &CommodityNode::OnClickItemArea);
    if (_receiveButton) {
        _receiveButton->Clicked.Add(this, &CommodityNode::CollectPayment);
    }
    ApplyScreen();
}

// Called from OnInit alone, so a row keeps the layout of the orientation and cluster mode it was
// initialised in.
void CommodityNode::ApplyScreen() {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    for (const auto& node : _onlyLandscape) {
        if (node) node->SetActive(!portrait);
    }
    for (const auto& node : _onlyOnline) {
        if (node) node->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    }
}

void CommodityNode::Set(const std::shared_ptr<Logic::Market::Commodity>& commodity, ProductType type) {
    Init();
    // Data is replaced even when the product is null or has no item; the return below then leaves
    // the labels as they were.
    Data = commodity;
    const ItemData* item = commodity ? commodity->GetItem() : nullptr;
    if (!item) return;

    if (_itemIconTex) _itemIconTex->SetIcon(*item);
    if (_itemGradeViewer) _itemGradeViewer->Set(item, 0.5f, true, 5);
    if (_itemModifiedCountViewer) _itemModifiedCountViewer->Set(item->ModifiedCount);
    const auto* pet = item->Pet();
    // A pet goes by the name PetExtension gives it. Other names are escaped, so that markup
    // characters in them are shown as text.
    const std::string name = pet && *pet ? PetExtension::GetPetName(**pet) : EscapeMarkup(item->Name);
    if (_nameLabel) _nameLabel->SetText(name);
    if (_prototypeLabel) {
        // An item that was never renamed would show its name twice; the row then shows it once, in the middle.
        const bool same = _levelLabel && name == item->PrototypeName;
        // With a level label the level has its own place and this line holds the prototype name
        // alone. Without one the line must stay, even under an equal name, because it is the only
        // place for the level.
        _prototypeLabel->SetText(
            same          ? std::string()
            : _levelLabel ? item->PrototypeName
                          : L10N::T::Format("{0} {1}", item->PrototypeName, L10N::T::Format("{0:lv:}", item->Level)));
        if (_nameLabel) {
            // Read once, before the first change: a refilled row could already hold the 0 set
            // below. With a template value of 20, a renamed item after an unrenamed one goes from
            // 0 back to 20.
            if (!_nameOffset) _nameOffset = _nameLabel->BottomAnchor.Absolute;
            _nameLabel->BottomAnchor.Absolute = same ? 0 : *_nameOffset;
            _nameLabel->ResetAnchors();
        }
    }
    if (_levelLabel) _levelLabel->SetText(L10N::T::Format("{0:lv:}", item->Level));
    if (_durabilityLabel) {
        _durabilityLabel->SetText(
            item->Durability ? ItemUtil::LocalizedDurability(item->Durability->Get(), item->Durability->Max()) : "-");
    }
    if (_priceLabel) {
        const auto price = CurrencyText::CurrencyFormat(commodity->Price, commodity->CurrencyType);
        // A sale explains its fee in the help text: a price of 1000 with a fee of 50 leaves 950.
        // Sales take this branch whatever the price, so the text for free goods is left to the
        // other types.
        if (type == ProductType::Sold) {
            const auto fee = GetSalesFeeTooltip(_("가격"), _("판매 수수료"), _("판매 수익"), commodity->Price,
                                                commodity->Fee, commodity->Price - commodity->Fee);
            _priceLabel->SetText(L10N::T::Format("{0} <help>{1}</help>", price, fee));
        } else {
            // The island market of a local server gives its goods away.
            _priceLabel->SetText(commodity->Price == 0 ? _("무료") : price);
        }
    }
    SetDuration(type);
    if (_stateSprite) {
        const bool favorite = MarketSystem::Instance()->IsFavorite(commodity->Id);
        // Switched off as well as on, since a refilled row may still carry the mark of its
        // previous product.
        _stateSprite->GetNode()->SetActive(favorite);
        if (favorite) {
            _stateSprite->SetSpriteName("faction_heart");
            _stateSprite->SetColor(FavoriteMarkColor);
        }
    }
    if (_receiveColumn) _receiveColumn->SetActive(type == ProductType::Sold);
    EndItemArea(type == ProductType::Sold);
    if (type == ProductType::Sold) RefreshReceiveButton();
}

void CommodityNode::EndItemArea(bool beforeReceiveColumn) {
    if (!_itemArea || !_receiveColumn) return;
    auto* area = UIUtility::NeededOn<UIRect>(_itemArea->GetNode(), "to end the item's area at");
    if (!area) return;
    // The template's anchor is kept before it is first overwritten, so a row that showed a sale
    // can get its old width back.
    if (!_itemAreaEnd) _itemAreaEnd = area->RightAnchor;
    // With the Take button shown, the name ends before it rather than running under it.
    AnchorPoint end = *_itemAreaEnd;
    // Only the target changes; the other values of the template's anchor stay and are now measured
    // from the receive column.
    if (beforeReceiveColumn) end.Target = _receiveColumn;
    if (area->RightAnchor == end) return;
    area->RightAnchor = end;
    area->UpdateAnchors();
}

// Purchases and sales show how long ago they happened, the other types how long they have left.
// Both are reckoned against the predicted server time rather than the device's clock.
void CommodityNode::SetDuration(ProductType type) {
    if (!_durationLabel) return;
    const double now = Connections::Frontend().GetPredictedServerTime();
    if (type == ProductType::Purchased || type == ProductType::Sold) {
        // Without a purchase time the age counts as 0 and reads as just now. So does a negative
        // age, when the predicted time is behind the stamp.
        const double elapsed = Data->PurchasedAt ? now - *Data->PurchasedAt : 0;
        if (elapsed < JustNowSeconds) return _durationLabel->SetText(_("방금"));
        const auto unit = elapsed < HourSeconds ? "min" : "hour";
        return _durationLabel->SetText(_("{0} 전", TimedeltaFormatter::Format(elapsed, 2, unit)));
    }
    // An expired product counts down to its deletion, the others to their expiry. Below zero the
    // text says expired.
    const double remain = (type == ProductType::Expired ? Data->DeletesAt : Data->ExpireAt) - now;
    _durationLabel->SetText(remain < 0 ? _("만료") : TimedeltaFormatter::Format(remain, 2, "hour"));
}

// The button is live only while the payment is pending and no request for it is under way.
// Whatever changes either of these has to call this again.
void CommodityNode::RefreshReceiveButton() {
    if (_receiveButton && Data)
        _receiveButton->SetDisabled(Data->State != ProductState::PaymentPending || Data->Collecting);
}

void CommodityNode::CollectPayment() {
    if (!Data || Data->State != ProductState::PaymentPending || Data->Collecting) return;
    MarketSystem* market = MarketSystem::Instance().Get();
    const auto asked = market->Send(Messages::MarketCollectPayment{.ProductId = Data->Id});
    // Leaves before Collecting is set; otherwise nothing would clear the flag and the button would
    // rest for good.
    if (asked.IsEmpty()) return;
    // The money comes as notices. Until the answer the button rests; a refusal or a server that does not answer in time
    // is told by the connection, and the button is live again. The market outlives a row, which another product may
    // have taken over by then.
    Data->Collecting = true;
    RefreshReceiveButton();
    // The shared pointer keeps the product alive until the answer, even if the list has dropped
    // it. State is not changed here; MarketGroup passes the notice of a received payment to the
    // history list.
    asked.All(market, [product = Data, row = Ref<CommodityNode>(this)] {
        product->Collecting = false;
        if (row && row->Data == product) row->RefreshReceiveButton();
    });
}

std::string CommodityNode::GetSalesFeeTooltip(std::string_view priceText, std::string_view feeText,
                                              std::string_view incomeText, std::int64_t price, std::int64_t fee,
                                              std::int64_t income) {
    // Places 0 to 2 are the captions and 3 to 5 their amounts in the same order. The income is
    // printed as given, so the caller does the subtraction.
    return L10N::T::Format("<kv>key={0},value={3}</kv>\n<kv>key={1}, value={4}</kv>\n<hr>\n<kv>key=<em>{2}</em>, "
                           "value=<em>{5}</em></kv>",
                           priceText, feeText, incomeText, price, fee, income);
}

void CommodityNode::OnClickItemArea() {
    // The selection has to come first, because ShowItemCard does nothing for a row that is not
    // selected.
    OnClick();
    // Upright the list has shown the card on the row's click already.
    if (!UIManager::IsPortraitWidget(*GetNode())) ShowItemCard();
}

void CommodityNode::ShowItemCard() {
    if (!IsSelected() || !Data || Data->Items.empty() || !_itemArea) return;
    if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
        card->Set(std::const_pointer_cast<const ItemData>(Data->Items.front()));
        card->Show(_itemArea->GetNode(), {}, TooltipSeconds);
        // The card stays over the rows, clear of the column headers above them and of the bar below whose button
        // takes the item.
        if (const auto* list = GetNode()->GetInParents<CommodityList>()) {
            UIWidget* rows = list->RowsArea();
            // Falls back to the whole list when it has no rows area. Moving the card into these
            // bounds can shift it, so the arrow is then pointed at its target again.
            card->Bounds = rows ? rows : list->GetNode()->Get<UIWidget>();
            card->IntoBounds();
            card->UpdateArrowPosition(card->TargetPos);
        }
    }
}

} // namespace Tarvish
