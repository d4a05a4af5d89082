/*
 * Fills one shop widget from a commodity and works out the texts, icon region and icon row that it
 * shows. Set drives the work: it initialises the widget, hands the commodity to one setter after
 * another and ends with a layout pass. The texts for price, purchase limit and seal come from
 * static functions, and the setters put their results on the labels. Content icons come from a
 * pool that OnInit prepares and SetContents fills; LayContents places them after filling and again
 * when the layout passes a new width.
 */
#include "ui/screens/shop/ShopCommodityWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/Commodity.h"
#include "net/Connections.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/RecommendMarker.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/SpriteAtlas.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include "ui/toolkit/widgets/UIWidget.h"
#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityContentItemWidget, _itemSprite, _label);
DEFINE_COMPONENT(ShopCommodityWidget, _isLargeIcon, _titleLabel, _remainingTime, _priceLabel, _contentsWidget,
                 _contentsAlign, _contentIconBase, _contentEllipsis, _descriptionLabel, _iconTexture, _iconSizeLimit,
                 _purchaseLimitLabel, _recommendObject, _sealedLabel, _sealedObject, _soldoutObject, _layout);

using L10N::T::_;

namespace {

constexpr const char* LockIcon = "[icon=icon_mainmenu_lock] ";

// A missing label is skipped here, so callers pass whatever their Ref holds. An empty text
// switches the label's node off.
void ShowText(UILabel* label, const std::string& text) {
    if (!label) return;
    label->GetNode()->SetActive(!text.empty());
    label->SetText(text);
}

} // namespace

void ShopCommodityContentItemWidget::Set(const Yaml::ContentDescription& description) {
    _itemSprite->SetIcon(description.Icon, ItemColor(std::span<const std::string>(description.IconColors)));
    if (_label) _label->SetText(description.IconDescription);
}

void ShopCommodityWidget::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ShopCommodity);
    if (_contentIconBase) {
        // The template has to be set before Init. SetContents tests the same reference and so does
        // not load a pool that was never initialised.
        _contentsItemList.BaseObject = _contentIconBase;
        _contentsItemList.Init();
    }
    if (_contentsWidget) {
        // The contents are laid out through this callback because their height can follow from
        // their width: without an ellipsis, a narrower pane breaks the icons into more rows.
        _layout.AddCompatible(_contentsWidget.Get(),
                              {this, [this](std::optional<float> width, std::optional<float> height) {
                                   return UpdateContentsItemLayout(width, height);
                               }});
    }
}

void ShopCommodityWidget::UpdateLayout() {
    if (!_layout.HasItems()) return;
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

Vector2 ShopCommodityWidget::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    if (_layout.HasItems()) return _layout.UpdateLayout(width, height);
    // Without parts to lay out the widget keeps the size that its template gave it.
    const auto* widget = GetNode()->Get<UIWidget>();
    return widget ? Vector2(widget->GetWidth(), widget->GetHeight()) : Vector2{};
}

Vector2 ShopCommodityWidget::UpdateContentsItemLayout(std::optional<float> width, std::optional<float> height) {
    if (!_contentsWidget) return {};
    // The width is set before LayContents, which reads it back to decide how many icons fit. The
    // cast drops the fraction, so 199.8 becomes 199.
    if (width) _contentsWidget->SetWidth(static_cast<int>(*width));
    const float taken = _contentIconBase ? LayContents() : 0;
    // The margin keeps the row of icons off whatever stands under it.
    constexpr float BelowContents = 20;
    return {_contentsWidget->GetWidth(), height.value_or(taken + BelowContents)};
}

void ShopCommodityWidget::Set(Commodity& commodity) {
    // Initialisation comes before the parts are set, because SetContents loads a pool that OnInit
    // prepares.
    Init();
    if (_titleLabel) _titleLabel->SetText(commodity.Title());
    SetPriceLabel(commodity);
    if (_remainingTime) {
        const std::string remaining = commodity.GetRemainingTime();
        ShowText(_remainingTime.Get(), remaining.empty() ? remaining : _("{0} 남음", remaining));
    }
    ShowText(_descriptionLabel.Get(), commodity.Description());
    if (_recommendObject) _recommendObject->Set(commodity);
    SetIcon(commodity);
    SetContents(commodity);
    SetPurchaseLimitLabel(commodity);
    SetSealed(commodity);
    UpdateLayout();
}

// The cases are tried in order and the first that applies wins: a level quest purchase, then a
// voucher that covers at least one purchase, then a store product without a currency text, then
// the ordinary price. No value means a voucher whose data or icon is missing, and SetPriceLabel
// then empties the label.
std::optional<std::string> ShopCommodityWidget::GetPriceText(Commodity& commodity) {
    if (commodity.GetQuestPurchase(Yaml::CommodityCondition::Type::Level)) return _("진행중");
    if (WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) >= 1) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(commodity.Data->VoucherId);
        if (!voucher || voucher->Icon.empty()) return std::nullopt;
        return L10N::T::Format("{0} {1}", voucher->GetIconText(), commodity.Data->VoucherAmount);
    }
    // A store product is priced by the store, which this build does not have: its button says what it does.
    if (commodity.IsProduct() && commodity.Currency.empty()) return _("구매");
    return commodity.GetCurrencyText(true);
}

void ShopCommodityWidget::SetPriceLabel(Commodity& commodity) {
    if (_priceLabel) _priceLabel->SetText(GetPriceText(commodity).value_or(""));
}

void ShopCommodityWidget::SetIcon(const Commodity& commodity) {
    if (!_iconTexture) return;
    const ItemIcon icon = commodity.GetIcon(_isLargeIcon);
    _iconTexture->SetDrawRegion(IconRegion(icon.Main));
    _iconTexture->SetIcon(icon, false);
}

// Works in shares of the widget's size. A widget of 100 by 100 with a picture of 60 by 80 leaves
// 0.4 and 0.2 empty; with the pivot in the middle the region is 0.2, 0.1, 0.8, 0.9. Without a size
// limit, or for an unknown sprite, the region is the whole widget.
Vector4 ShopCommodityWidget::IconRegion(const std::string& sprite) const {
    const Vector4 whole{0, 0, 1, 1};
    UISpriteManager* sprites = _iconSizeLimit ? UISpriteManager::Instance() : nullptr;
    const auto found = sprites ? sprites->TryGet(sprite) : std::nullopt;
    if (!found) return whole;
    const Vector2 size(_iconTexture->Width(), _iconTexture->Height());
    const Vector2 excess = size - Vector2(found->Data->FullSize());
    // The share of each side that the picture leaves empty, split about the pivot.
    const Vector2 empty{excess.x > 0 ? excess.x / size.x : 0, excess.y > 0 ? excess.y / size.y : 0};
    const Vector2 pivot = _iconTexture->PivotOffset();
    return {empty.x * pivot.x, empty.y * pivot.y, 1 - empty.x * (1 - pivot.x), 1 - empty.y * (1 - pivot.y)};
}

// Descriptions meant for popups are left out, and with none left the whole area is switched off.
void ShopCommodityWidget::SetContents(const Commodity& commodity) {
    if (!_contentIconBase || !_contentsWidget) return;
    _contentsItemList.BeginLoad();
    for (const auto& description : commodity.ContentDescriptions) {
        if (description.OnlyPopup) continue;
        _contentsItemList.GetNext()->Set(description);
    }
    _contentsItemList.EndLoad();
    _contentsWidget->GetNode()->SetActive(_contentsItemList.Count() > 0);
    LayContents();
}

// Positions are relative to the contents widget's pivot. With an ellipsis the icons keep to one
// row, without one they wrap into a grid. The returned height leaves out the margin that
// UpdateContentsItemLayout adds.
float ShopCommodityWidget::LayContents() {
    const float length = static_cast<float>(_contentsWidget->Width());
    const UIWidget& base = *_contentIconBase->GetNode()->Get<UIWidget>();
    const float width = static_cast<float>(base.Width());
    // The icons start from the point of the alignment across the area, at the middle of a row of them, wherever its
    // pivot is: an area pivoted at its top keeps its first row inside it as it grows to take more.
    const Vector2 pivot = _contentsWidget->PivotOffset();
    const float start = length * (_contentsAlign - pivot.x);
    const float middle = (0.5f - pivot.y) * static_cast<float>(base.Height());
    if (!_contentEllipsis)
        return LayContentsInGrid(length, Vector2(width, static_cast<float>(base.Height())), {start, middle});
    // One row; what does not fit gives way to the ellipsis, which counts the rest.
    float sum = 0;
    const int count = _contentsItemList.Count();
    std::vector<Node*> shown;
    bool cut = false;
    for (int index = 0; index < count; ++index) {
        Node* icon = _contentsItemList[index]->GetNode();
        // Each icon but the last must leave room for one more slot, which the next icon or the
        // ellipsis takes. With a length of 200 and five icons 50 wide, the third would need 110 +
        // 50 + 5 + 50 = 215, so two icons are shown and the ellipsis reads +3. The last icon needs
        // no test, as the step before it kept its place free; a lone icon is shown whatever the
        // length.
        if (_contentEllipsis && index + 1 < count && sum + width + ContentMargin + width > length) {
            _contentEllipsis->GetNode()->SetActive(true);
            if (auto* text = _contentEllipsis->GetNode()->Find("Text")) {
                if (auto* label = text->Get<UILabel>())
                    label->SetText(L10N::T::Format("<weak>+</weak><em>{0}</em>", count - index));
            }
            shown.push_back(_contentEllipsis->GetNode());
            for (int rest = index; rest < count; ++rest) _contentsItemList[rest]->GetNode()->SetActive(false);
            cut = true;
            break;
        }
        sum += width + ContentMargin;
        shown.push_back(icon);
    }
    // An earlier commodity may have left the ellipsis on.
    if (_contentEllipsis && !cut) _contentEllipsis->GetNode()->SetActive(false);
    const float total = shown.empty() ? 0 : shown.size() * (width + ContentMargin) - ContentMargin;
    float x = start - total * _contentsAlign + width / 2;
    for (Node* node : shown) {
        node->SetLocalPosition({x, middle, 0});
        x += width + ContentMargin;
    }
    return static_cast<float>(base.Height());
}

// The column count is at least 1, which keeps the division and the remainder below defined even
// with no icons. Rows go downwards, so y falls by a node's height and the margin for each.
float ShopCommodityWidget::LayContentsInGrid(float length, Vector2 node, Vector2 start) {
    const int count = _contentsItemList.Count();
    // No more columns than icons, so that contents of a single row stand where the alignment puts them.
    const int columns = std::clamp(static_cast<int>(std::floor(length / node.x)), 1, std::max(1, count));
    // Every row is aligned as a full one would be, so that the icons stand in columns.
    const float rowWidth = columns * node.x + (columns - 1) * ContentMargin;
    const float left = start.x - rowWidth * _contentsAlign + node.x / 2;
    for (int index = 0; index < count; ++index) {
        const int column = index % columns, row = index / columns;
        _contentsItemList[index]->GetNode()->SetLocalPosition(
            {left + column * (node.x + ContentMargin), start.y - row * (node.y + ContentMargin), 0});
    }
    // Rounds up: 7 icons in 3 columns give 3 rows, and with icons 50 high those take 3 * 50 + 2 *
    // 5 = 160. No icons give no rows and a height of 0.
    const int rows = (count + columns - 1) / columns;
    return rows == 0 ? 0 : rows * node.y + (rows - 1) * ContentMargin;
}

std::string ShopCommodityWidget::PurchaseLimitText(const Commodity& commodity) {
    const auto& limit = commodity.Data->PurchaseLimit;
    const auto& info = commodity.CommodityInfo;
    if (limit.MaxCount >= 1) {
        // Nothing left yields no text, because SealText reports that case as sold out. With a
        // limit of 3, 1 left shows the remaining count, while all 3 left shows the limit itself.
        const int remaining = info.MaxPurchasableCount.value_or(0);
        if (remaining == 0) return {};
        return remaining < limit.MaxCount ? _("남은 구매 횟수 {0}회", remaining) : _("캐릭터당 {0}회", limit.MaxCount);
    }
    // While a next purchase time is set, the seal shows the wait and this text is left out.
    if (limit.PeriodicCountsLimit.Counts >= 1 && !info.PeriodicPurchasableAt) {
        const std::string period = _("{0}일 {1}회", limit.PeriodicCountsLimit.Days, limit.PeriodicCountsLimit.Counts);
        const std::string left =
            limit.PeriodicCountsLimit.Counts > 1 ? _(" ({0}남음)", info.PeriodicPurchasableCount.value_or(0)) : "";
        return L10N::T::Format("{0}{1}", period, left);
    }
    if (limit.PeriodicLimit.Days >= 1 && !info.PeriodicPurchasableAt)
        return _("{0}일 {1}회", limit.PeriodicLimit.Days, 1);
    return {};
}

void ShopCommodityWidget::SetPurchaseLimitLabel(const Commodity& commodity) {
    ShowText(_purchaseLimitLabel.Get(), PurchaseLimitText(commodity));
}

// A pending period replaces the sold-out text, though soldOut stays true, and the purchase
// condition is looked at when neither gave a text. An empty result means no seal.
std::string ShopCommodityWidget::SealText(const Commodity& commodity, bool& soldOut) {
    const auto& limit = commodity.Data->PurchaseLimit;
    const auto& info = commodity.CommodityInfo;
    std::string text;
    soldOut = limit.MaxCount >= 1 && info.MaxPurchasableCount.value_or(0) == 0;
    if (soldOut) text = _("구매 완료!");
    if ((limit.PeriodicCountsLimit.Counts > 0 || limit.PeriodicLimit.Days > 0) && info.PeriodicPurchasableAt) {
        const double wait = *info.PeriodicPurchasableAt - Connections::Frontend().GetPredictedServerTime();
        text = LockIcon + _("{0} 후 구매가능", TimedeltaFormatter::Format(wait, 2, "hour"));
    }
    if (text.empty() && !commodity.IsPurchasable()) {
        const auto& condition = *commodity.Data->PurchaseCondition;
        // A range is shown when both ends are set and the lower level when it stands alone; any
        // other condition gets the bare lock.
        if (condition.MinLevel && condition.MaxLevel)
            text =
                L10N::T::Format("[icon=icon_mainmenu_lock] {0} - {1}", LocalizeUtil::FormatLevel(*condition.MinLevel),
                                LocalizeUtil::FormatLevel(*condition.MaxLevel));
        else if (condition.MinLevel)
            text = LockIcon + LocalizeUtil::FormatLevel(*condition.MinLevel);
        else
            text = "[icon=icon_mainmenu_lock]";
    }
    return text;
}

void ShopCommodityWidget::SetSealed(const Commodity& commodity) {
    bool soldOut = false;
    const std::string text = SealText(commodity, soldOut);
    if (_soldoutObject) _soldoutObject->SetActive(soldOut);
    if (_sealedObject) _sealedObject->SetActive(!text.empty());
    if (_sealedLabel && !text.empty()) _sealedLabel->SetText(text);
}

} // namespace Tarvish
