/*
 * Turns a shop record into the texts, flags and icons that the shop shows, and combines them with
 * the player's limits and purchase history. The constructor derives what depends on the record
 * alone; contents borrowed from another commodity, the free flag and the caption are worked out on
 * first use and then kept. Methods that ask for first purchases, source contents or quest
 * purchases go through ShopSystem::Instance(), so they need that system to exist. The record is
 * held by pointer and must outlive the object.
 */
#include "logic/shop/Commodity.h"

#include "app/platform/Platform.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "net/Connections.h"

#include <algorithm>

namespace Tarvish::Logic::Shop {

namespace {

using Shared::Purchaser::Tags;

// The editions that the store may sell: products name the package of the edition they are sold in.
constexpr std::string_view GlobalPackageId = "org.tarvish.client";
constexpr std::string_view RegionalPackageId = "org.tarvish.client.kr";

// Gives -1 while no statistics exist, which fails a minimum level of 0 or more and passes a
// maximum of 0 or more.
int PlayerLevel() {
    return StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : -1;
}

double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

} // namespace

Commodity::Commodity(std::string id, const Yaml::Commodity& data)
    : Id(std::move(id)), Data(&data), AcceptCondition(data.AcceptCondition.value_or(Yaml::CommodityCondition{})),
      IapProductId(data.IapProductId), _contents(data.Contents), _dailyContents(data.DailyContents) {
    if (!data.IconColors.empty()) IconColor = ItemColor(std::span<const std::string>(data.IconColors));
    if (data.PriceAmount > 0) {
        Currency = CurrencyText::CurrencyFormat(data.PriceAmount, data.PriceCurrency);
        Money = Tarvish::Money(data.PriceAmount, data.PriceCurrency);
    }
    SalesTag = data.SalesTag();
    IsValidProductData = IapProductId.empty();
    // The record's own descriptions come first, so Describe finds those by key and appends an
    // entry only for a key not yet there.
    ContentDescriptions = data.ContentDescriptions;
    Describe(_contents);
    Describe(_dailyContents);
    for (const auto& [subId, sub] : data.SubCommodities) SubCommodities.emplace_back(subId, sub);
    // IsQuestPurchase reads the front element, so this order decides which step's condition
    // counts.
    std::ranges::stable_sort(SubCommodities, std::less{});
}

// The returned reference points into the vector and is valid only until the next append.
Yaml::ContentDescription& Commodity::FindOrAddDescription(const std::string& key) {
    const auto found = std::ranges::find(ContentDescriptions, key, &Yaml::ContentDescription::SourceKey);
    if (found != ContentDescriptions.end()) return *found;
    auto& added = ContentDescriptions.emplace_back();
    added.SourceKey = key;
    return added;
}

void Commodity::Describe(const Yaml::ShopContents& contents) {
    const auto describe = [this](const auto& entries) {
        for (const auto& entry : entries) {
            if (!entry.hide_in_shop) FindOrAddDescription(entry.key).FillDefaultData(entry);
        }
    };
    describe(contents.Items);
    describe(contents.Modulars);
    describe(contents.Vouchers);
    describe(contents.RefillVouchers);
    describe(contents.Money);
    describe(contents.StatusEffects);
    for (const auto& motion : contents.Motions) FindOrAddDescription(motion).FillDefaultData(motion);
}

std::string Commodity::GetTitle(const std::string& purchaseId) const {
    std::string title = FixedTitle.empty() ? Data->Name.ToString() : FixedTitle;
    if (IsFirstPurchaseBonus(purchaseId) && Data->CoinFirstPurchaseBonus >= 1)
        title = L10N::T::Format("{0} {1}", title, L10N::T::_("+ {0}개", Data->CoinFirstPurchaseBonus));
    return title;
}

std::string Commodity::GetDescription(const std::string& purchaseId) const {
    if (FixedDescription) return *FixedDescription;
    if (IsFirstPurchaseBonus(purchaseId) && !Data->FirstPurchaseDescription.IsEmpty())
        return Data->FirstPurchaseDescription.ToString();
    return Data->Description.ToString();
}

std::string Commodity::Warning() const {
    return Data->Warning.ToString();
}

// Returns a copy, or empty contents when the source id is unknown; either one replaces the
// record's own. The source may have a source itself, so chains are followed.
Yaml::ShopContents Commodity::ResolveContents(const std::string& sourceId, bool daily) {
    Commodity* source = ShopSystem::Instance()->GetCommodity(sourceId);
    if (!source) return {};
    return daily ? source->DailyContents() : source->Contents();
}

const Yaml::ShopContents& Commodity::Contents() {
    // The flag is set before resolving, so two commodities that name each other as source end the
    // recursion: the inner call returns the contents held so far. Descriptions are not rebuilt
    // from the resolved contents.
    if (!std::exchange(_isInitializeContents, true) && !Data->SourceCommodityId.empty())
        _contents = ResolveContents(Data->SourceCommodityId, false);
    return _contents;
}

const Yaml::ShopContents& Commodity::DailyContents() {
    if (!std::exchange(_isInitializeDailyContents, true) && !Data->SourceCommodityId.empty())
        _dailyContents = ResolveContents(Data->SourceCommodityId, true);
    return _dailyContents;
}

const std::string& Commodity::PurchasedCaption() {
    if (!_purchasedCaption) {
        _purchasedCaption.emplace();
        if (!Contents().StatusEffects.empty())
            _purchasedCaption = std::string(Strings::Trim(" " + L10N::T::_("패키지 효과가 즉시 적용됩니다.")));
    }
    return *_purchasedCaption;
}

bool Commodity::IsFree() {
    // Price, original price and voucher amount must all be 0, so a commodity reduced from 500 to 0
    // does not count as free.
    if (!_isFree)
        _isFree = !IsProduct() && Money.Amount == 0 && Data->OriginalPriceAmount == 0 && Data->VoucherAmount == 0;
    return *_isFree;
}

// Before a first purchase is recorded the bonus applies to whatever id is given, the empty one
// included; afterwards only to the recorded purchase. With p1 recorded, p1 still shows the bonus
// while p2 and the empty id do not.
bool Commodity::IsFirstPurchaseBonus(const std::string& purchaseId) const {
    if (Data->CoinFirstPurchaseBonus < 1) return false;
    const auto first = ShopSystem::Instance()->GetFirstPurchasedId(Id);
    return !first || *first == purchaseId;
}

float Commodity::GetDiscountRate() const {
    // An original price of 1000 and a price of 750 give 250 / 1000 = 0.25. The check on the
    // original price also prevents a division by zero.
    if (!HasTag(Tags::Discounted) || Data->OriginalPriceAmount <= 0) return 0;
    return static_cast<float>(Data->OriginalPriceAmount - Data->PriceAmount) /
           static_cast<float>(Data->OriginalPriceAmount);
}

std::string Commodity::GetCurrencyText(bool hasDiscountRatio) {
    if (IsFree()) return L10N::T::_("무료!");
    if (WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *Data) >= 1) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(Data->VoucherId);
        return L10N::T::Format("{1} {0:N0}", Data->VoucherAmount, voucher ? voucher->GetIconText() : std::string{});
    }
    const float rate = GetDiscountRate();
    // Also covers a price at or above the original, where the rate is 0 or negative.
    if (rate <= 0) return Currency;
    if (hasDiscountRatio)
        return L10N::T::Format("{0} <weak>[s]{1:N0}[/s]</weak> [preset=round_box?text={2:P0},color=8D2727FF:0.7]",
                               Currency, Data->OriginalPriceAmount, rate);
    return L10N::T::Format("{0} <weak>[s]{1:N0}[/s]</weak>", Currency, Data->OriginalPriceAmount);
}

// Both bounds are inclusive: with 10 to 20, levels 10 and 20 pass while 9 and 21 fail.
bool Commodity::IsPurchasable() const {
    if (!Data->PurchaseCondition) return true;
    const int level = PlayerLevel();
    const auto& condition = *Data->PurchaseCondition;
    if (condition.MinLevel && level < *condition.MinLevel) return false;
    return !(condition.MaxLevel && level > *condition.MaxLevel);
}

bool Commodity::IsVisible() const {
    if (IsProduct()) {
        const std::string own = Platform::Instance().AppBundleId();
        const std::string_view package = own == GlobalPackageId ? GlobalPackageId : RegionalPackageId;
        if (!Strings::ContainsIgnoreCase(IapProductId, package)) return false;
    }
    if (!Data->PurchaseCondition) return true;
    // Only the upper level bound is tested here, so a player below MinLevel may see a commodity
    // that IsPurchasable refuses.
    if (Data->PurchaseCondition->MaxLevel && PlayerLevel() > *Data->PurchaseCondition->MaxLevel) return false;
    return DlcVisible();
}

bool Commodity::IsQuestPurchase(std::optional<ConditionType> type) const {
    if (SubCommodities.empty()) return false;
    return !type || SubCommodities.front().AcceptCondition.ConditionType() == *type;
}

Purchase* Commodity::GetQuestPurchase(std::optional<ConditionType> type) const {
    if (!IsQuestPurchase(type)) return nullptr;
    for (const auto& purchase : ShopSystem::Instance()->Purchases()) {
        if (purchase->CommodityId == Id) return purchase.get();
    }
    return nullptr;
}

std::string Commodity::GetRemainingTime() const {
    if (!Data->PurchaseLimit.IsShowPeriod) return {};
    const double now = ServerNow();
    for (const auto& window : Data->PurchaseLimit.PurchasableTimes) {
        if (window.IsValidAt(now)) return TimedeltaFormatter::Format(window.GetPurchaseEndsAt() - now, 2, "min");
    }
    return {};
}

// Each size falls back on the other, then on the first content description with its own colours.
// Without descriptions either, the icon's name stays empty.
ItemIcon Commodity::GetIcon(bool large) const {
    std::string name = large ? Data->LargeIcon : Data->Icon;
    if (name.empty()) name = large ? Data->Icon : Data->LargeIcon;
    if (name.empty() && !ContentDescriptions.empty()) {
        const auto& first = ContentDescriptions.front();
        return {.Main = first.Icon, .Colors = ItemColor(std::span<const std::string>(first.IconColors))};
    }
    return {.Main = name, .Colors = IconColor};
}

const Yaml::ContentDescription* Commodity::GetContentDescription(const std::string& key) const {
    if (key.empty()) return nullptr;
    const auto found = std::ranges::find(ContentDescriptions, key, &Yaml::ContentDescription::SourceKey);
    return found == ContentDescriptions.end() ? nullptr : &*found;
}

std::optional<ItemData> PreviewItem(const Yaml::ContentDescription& description) {
    const Yaml::PrototypePreset* preset = description.Preview();
    if (!preset) return std::nullopt;
    ItemData item = ItemData::ToItem(*preset);
    // A content whose icon nothing gave keeps the preset's, rather than showing none.
    if (!description.Icon.empty())
        item.Icon = {.Main = description.Icon,
                     .Colors = ItemColor(std::span<const std::string>(description.IconColors))};
    return item;
}

// The first content whose item has a preview is returned at once, even when an earlier one is
// still loading. Otherwise the pointer is null and the result tells why: false means that a
// description is still loading and a later call may succeed, true that all have loaded without a
// preview.
bool Commodity::TryGetPreviewContent(const Yaml::ContentDescription*& description) const {
    description = nullptr;
    bool anyLoading = false;
    for (const auto& candidate : ContentDescriptions) {
        if (const auto item = PreviewItem(candidate)) {
            if (ItemUtil::HasPreview(&*item)) {
                description = &candidate;
                return true;
            }
        }
        if (!candidate.IsLoaded()) anyLoading = true;
    }
    return !anyLoading;
}

bool Commodity::DlcPurchasable() const {
    return Platform::Instance().Store() == Platform::StoreType::Steam && Data->SteamDlcAppId != 0;
}

bool Commodity::DlcVisible() const {
    return !Data->PurchaseLimit.IsSteamDlcOnly || Platform::Instance().Store() == Platform::StoreType::Steam;
}

std::uint32_t Commodity::GetDlcId() const {
    return Platform::Instance().Store() == Platform::StoreType::Steam ? Data->SteamDlcAppId : 0;
}

// A set PeriodicPurchasableAt is enough, whatever its time. For a record with a limit, a missing
// count is read as 0, so it counts as exhausted until the server's info gives a count; MaxCount 3
// with a count of 2 is not exhausted. A MaxCount below 1 sets no limit.
bool Commodity::IsExhausted() const {
    if (CommodityInfo.PeriodicPurchasableAt) return true;
    return Data->PurchaseLimit.MaxCount >= 1 && CommodityInfo.MaxPurchasableCount.value_or(0) == 0;
}

// Exhausted ones go last, then the lower Order comes first, then the Id decides, so different ids
// do not tie. Order 2 against 5 gives -3. The exhausted state comes from CommodityInfo, so a
// sorted list may need sorting again after that changes.
int Commodity::CompareTo(const Commodity& other) const {
    const bool exhausted = IsExhausted();
    if (exhausted != other.IsExhausted()) return exhausted ? 1 : -1;
    if (Data->Order != other.Data->Order) return Data->Order - other.Data->Order;
    return Id.compare(other.Id);
}

} // namespace Tarvish::Logic::Shop
