/*
 * Holds the shop's client state: commodities built from the data table, stored purchases, steps
 * ready to accept, special deals and the commodities already seen. Enabling the shop menu builds
 * the commodities and registers the first requests for when the game is ready; answers update the
 * state and raise events. Accepting a purchase changes the local lists before the server replies
 * and fetches them again on failure. Commodity objects belong to the dictionary, and answers are
 * matched to them by id, so the table must be built before the answers come.
 */
#include "logic/shop/ShopSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/json/Json.h"
#include "data/economy/AcceptablePurchaseExtension.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/Purchase.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/items/Wallet.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopSystem);

using namespace Messages;

ShopSystem::~ShopSystem() = default;

void ShopSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    // GetPurchases and GetAcceptableSubPurchases attach no reply handler, so their results enter
    // through these registrations, which must exist before OnReady sends the requests.
    frontend.On<Messages::Purchases>(this, &ShopSystem::OnPurchases);
    frontend.On<AcceptableSubPurchases>(this, &ShopSystem::OnAcceptableSubPurchases);
    frontend.On<Messages::SpecialDeals>(this, [this](const Messages::SpecialDeals& deals) {
        SetSpecialDeals(deals.Deals);
        NewSpecialDealCommoditiesReleased.Raise();
    });
}

void ShopSystem::OnStart() {
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, &ShopSystem::CheckAvailable);
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::ShopEnabledKey, this, [this](bool) { CheckAvailable(); });
}

void ShopSystem::CheckAvailable() {
    MenuSystem::Instance()->EnableMenu(MenuType::Shop, OptionSystem::IsShopEnabled(), true);
    const bool enabled = MenuSystem::Instance()->IsEnabled(MenuType::Shop);
    // Acts only on the change from off to on. Calls while the shop stays on neither rebuild the
    // table nor register OnReady again; going off and on does both.
    if (enabled && !_isAvailable) {
        InitCommodityList();
        GameManager::Instance()->AddOnReady(this, &ShopSystem::OnReady);
    }
    _isAvailable = enabled;
}

void ShopSystem::InitCommodityList() {
    _commodityDict.clear();
    const auto* table = Yaml::Commodities::Instance();
    if (!table) return;
    const auto add = [this](const auto& commodities) {
        for (const auto& [id, record] : commodities)
            _commodityDict.emplace(id, std::make_unique<Commodity>(id, record));
    };
    add(table->PostedCommodities);
    if (OptionSystem::IsTestCommoditiesOpened()) add(table->TestCommodities);
}

void ShopSystem::OnReady() {
    GetPurchases();
    GetAcceptableSubPurchases();
    // The read set is loaded only after the purchasable list has been told, because without stored
    // ids it is seeded from that list.
    GetPurchasableCommodities({this, [this](const CommodityList&) { LoadReadCommodities(); }});
    GetUserFirstPurchaseHistory();
    GetSpecialDeals();
}

// The pointer is borrowed from the dictionary, and InitCommodityList frees the objects. Keep the
// id across a server call, as PurchaseCommodity does.
ShopSystem::Commodity* ShopSystem::GetCommodity(const std::string& id) {
    if (id.empty()) return nullptr;
    const auto found = _commodityDict.find(id);
    return found == _commodityDict.end() ? nullptr : found->second.get();
}

ShopSystem::Commodity* ShopSystem::FindCommodityByProductId(const std::string& productId) {
    for (auto& [id, commodity] : _commodityDict) {
        if (commodity->IapProductId == productId) return commodity.get();
    }
    return nullptr;
}

const ShopSystem::CommodityList* ShopSystem::PurchasableList() const {
    return _hasPurchasableList ? &_purchasableCommodities->GetCachedValue() : nullptr;
}

ShopSystem::Purchase* ShopSystem::GetPurchase(const std::string& purchaseId) const {
    const int index = PurchaseIndexOf(purchaseId);
    return index < 0 ? nullptr : _purchases[index].get();
}

int ShopSystem::PurchaseIndexOf(const std::string& purchaseId) const {
    for (size_t i = 0; i < _purchases.size(); ++i) {
        if (_purchases[i]->Id == purchaseId) return static_cast<int>(i);
    }
    return -1;
}

const AcceptableSubPurchase* ShopSystem::GetAcceptableSubPurchase(const std::string& purchaseId) const {
    const auto found = _acceptableSubPurchases.find(purchaseId);
    return found == _acceptableSubPurchases.end() ? nullptr : &found->second;
}

// Entries with no acceptable step left do not count. With a type, the entry's commodity must also
// be known and its first sub-commodity must have that condition.
bool ShopSystem::HasAcceptableSubPurchase(std::optional<ConditionType> type) const {
    for (const auto& [purchaseId, entry] : _acceptableSubPurchases) {
        if (entry.AcceptableSubIds.empty()) continue;
        if (!type) return true;
        const auto found = _commodityDict.find(entry.CommodityId);
        if (found != _commodityDict.end() && found->second->IsQuestPurchase(type)) return true;
    }
    return false;
}

std::optional<std::string> ShopSystem::GetFirstPurchasedId(const std::string& commodityId) const {
    const auto found = _userFirstPurchaseHistory.find(commodityId);
    return found == _userFirstPurchaseHistory.end() ? std::nullopt : std::optional(found->second);
}

// ---- Requests ----

void ShopSystem::GetPurchases() {
    Connections::Frontend().Send(Messages::GetPurchases{});
}

void ShopSystem::GetAcceptableSubPurchases() {
    Connections::Frontend().Send(Messages::GetAcceptableSubPurchases{});
}

void ShopSystem::GetUserFirstPurchaseHistory() {
    Connections::Frontend()
        .Send(Messages::GetUserFirstPurchaseHistory{})
        .On<UserFirstPurchaseHistory>(this, [this](const UserFirstPurchaseHistory& history) {
            _userFirstPurchaseHistory.clear();
            for (const auto& first : history._UserFirstPurchaseHistory)
                _userFirstPurchaseHistory.insert_or_assign(first.CommodityId, first.PurchaseId);
            UserFirstPurchaseHistoryUpdated.Raise();
        });
}

void ShopSystem::GetSpecialDeals() {
    Connections::Frontend()
        .Send(Messages::GetSpecialDeals{})
        .On<Messages::SpecialDeals>(this,
                                    [this](const Messages::SpecialDeals& deals) { SetSpecialDeals(deals.Deals); });
}

void ShopSystem::GetPurchasableCommodities(Callback<void(const CommodityList&)> callback, bool immediately) {
    if (!_purchasableCommodities) {
        _purchasableCommodities = std::make_unique<AsyncCachedData<CommodityList>>(
            [this](const CommodityList& cached, auto onResult) { FetchPurchasable(cached, onResult); },
            PurchasableCacheSeconds);
    }
    _purchasableCommodities->Request(callback, immediately);
}

void ShopSystem::FetchPurchasable(const CommodityList& cached, Callback<void(const CommodityList&)> onResult) {
    const auto fill = [this, cached, onResult](const std::vector<CommodityInfo>& infos, bool isAnswer = true) {
        CommodityList list = cached;
        list.clear();
        for (const auto& info : infos) {
            Commodity* commodity = GetCommodity(info.Id);
            // Ids that the local table lacks are left out of the list. Commodities that the reply
            // does not name keep the limits they had.
            if (!commodity) continue;
            commodity->CommodityInfo = info;
            list.push_back(commodity);
        }
        // Must precede onResult: LoadReadCommodities can run from its callback and would get a
        // null list while the flag is false.
        _hasPurchasableList = true;
        onResult(list);
        // A failure is told to the callers, but the next one asks again.
        if (!isAnswer) _purchasableCommodities->MarkAsDirty();
    };
    // A refusal, no connection or no answer in time is told as an empty list.
    Connections::Frontend()
        .Send(GetCommodities{})
        .On<Messages::Commodities>(this, [fill](const Messages::Commodities& reply) { fill(reply.CommodityInfos); })
        .Rest(this, [fill] { fill({}, false); });
}

void ShopSystem::PurchaseCommodity(Commodity& commodity, Callback<void(const Purchased&, bool)> onSuccess,
                                   Callback<> onFailure) {
    const bool withVoucher = WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) > 0;
    auto registrar = commodity.VoucherPurchasable() && withVoucher
                         ? Connections::Frontend().Send(PurchaseCommodityWithVoucher{.CommodityId = commodity.Id})
                         : Connections::Frontend().Send(Messages::PurchaseCommodity{.CommodityId = commodity.Id});
    // The table may be rebuilt before the reply comes, so the handler keeps the id and looks the
    // commodity up again instead of using the reference.
    const std::string id = commodity.Id;
    registrar
        .On<Purchased>(this,
                       [this, id, withVoucher, onSuccess](const Purchased& reply) {
                           if (Commodity* bought = GetCommodity(id)) OnPurchased(*bought);
                           onSuccess(reply, withVoucher);
                       })
        .Rest(this, [onFailure] { onFailure(); });
}

void ShopSystem::OnPurchased(Commodity& commodity) {
    GetPurchases();
    if (!commodity.SubCommodities.empty()) GetAcceptableSubPurchases();
    // The placeholder counts as a recorded first purchase, so IsFirstPurchaseBonus stops offering
    // the bonus for a next purchase while the real id is on its way.
    if (!_userFirstPurchaseHistory.contains(commodity.Id)) {
        _userFirstPurchaseHistory.insert_or_assign(commodity.Id, "Unknown");
        GetUserFirstPurchaseHistory();
    }
}

void ShopSystem::AcceptPurchase(const std::string& purchaseId, Callback<void(bool)> callback) {
    // Removed before the request goes out, so the list changes without waiting for the server. A
    // failed reply fetches the purchases again, which brings the entry back if the server still
    // lists it. An id not found here is sent all the same.
    if (const int index = PurchaseIndexOf(purchaseId); index >= 0) _purchases.erase(_purchases.begin() + index);
    PurchasesUpdated.Raise();
    Connections::Frontend()
        .Send(Messages::AcceptPurchase{.PurchaseId = purchaseId})
        .All(this, [this, callback](const Network::Packet& reply) {
            const bool success = Network::Packet::IsSuccess(reply);
            if (!success) GetPurchases();
            callback(success);
        });
}

void ShopSystem::AcceptSubPurchase(const std::string& purchaseId, const std::string& subId,
                                   Callback<void(bool)> callback) {
    if (const int index = PurchaseIndexOf(purchaseId); index >= 0) {
        Purchase& purchase = *_purchases[index];
        // The map is const and shared, so a changed copy replaces it and other holders keep their
        // old view. A step already recorded keeps its first time.
        auto accepted = purchase.SubAcceptedAt ? *purchase.SubAcceptedAt : OrderedMap<std::string, double>{};
        if (!accepted.contains(subId))
            accepted.insert_or_assign(subId, Connections::Frontend().GetPredictedServerTime());
        purchase.SubAcceptedAt = std::make_shared<const OrderedMap<std::string, double>>(std::move(accepted));
        const Commodity* commodity = GetCommodity(purchase.CommodityId);
        // With three sub-commodities and two already accepted, the third makes 3 >= 3 and the
        // purchase leaves the list. The reference must not be used after the erase, which may
        // destroy the object.
        if (commodity && purchase.SubAcceptedAt->size() >= commodity->SubCommodities.size()) {
            _purchases.erase(_purchases.begin() + index);
            // The storage shows the purchase no more, so its screens must hear of it like of any other removal.
            PurchasesUpdated.Raise();
        }
    }
    if (const auto* stored = GetAcceptableSubPurchase(purchaseId)) {
        AcceptableSubPurchase entry = *stored;
        auto& ids = entry.AcceptableSubIds;
        const auto at = std::ranges::find(ids, subId);
        // An entry leaves the map with its last id. Otherwise the accepted id is overwritten by
        // the last one and the end is dropped, so order is not kept: a, b, c without a becomes c,
        // b. An unlisted id changes nothing unless the list is empty.
        if (ids.empty() || (at != ids.end() && ids.size() == 1)) {
            _acceptableSubPurchases.erase(purchaseId);
        } else if (at != ids.end()) {
            *at = ids.back();
            ids.pop_back();
            _acceptableSubPurchases.insert_or_assign(purchaseId, std::move(entry));
        }
    }
    AcceptableSubPurchasesUpdated.Raise();
    Connections::Frontend()
        .Send(Messages::AcceptPurchase{.PurchaseId = purchaseId, .SubId = subId})
        .All(this, [this, callback](const Network::Packet& reply) {
            const bool success = Network::Packet::IsSuccess(reply);
            if (!success) {
                GetPurchases();
                GetAcceptableSubPurchases();
            }
            callback(success);
        });
}

void ShopSystem::SendTarvishCoin(const std::string& recipientEntityId, int amount, Callback<> onSuccess) {
    Connections::Frontend()
        .Send(TransferTarvishCoin{.RecipientEntityId = recipientEntityId, .Amount = amount})
        .All(Instance().Get(), [onSuccess](const Network::Packet& reply) {
            if (Network::Packet::IsSuccess(reply)) onSuccess();
        });
}

// ---- Answers ----

void ShopSystem::OnPurchases(const Messages::Purchases& record) {
    const auto& incoming = record._Purchases;
    // After step i the first i + 1 slots match the incoming order, so the search starts at i. With
    // A, B stored and B, C incoming, B is swapped to the front, giving B, A; C is appended and
    // swapped in, giving B, C, A; the resize then drops A. Known purchases keep their object, so
    // shared holders see the update.
    for (size_t i = 0; i < incoming.size(); ++i) {
        const auto found = std::find_if(_purchases.begin() + std::min(i, _purchases.size()), _purchases.end(),
                                        [&](const auto& purchase) { return purchase->Id == incoming[i].Id; });
        size_t at;
        if (found == _purchases.end()) {
            _purchases.push_back(std::make_shared<Purchase>());
            at = _purchases.size() - 1;
        } else {
            at = static_cast<size_t>(found - _purchases.begin());
        }
        _purchases[at]->Set(incoming[i]);
        std::swap(_purchases[at], _purchases[i]);
    }
    _purchases.resize(incoming.size());
    // Newest first: times 100, 300, 200 end as 300, 200, 100. Equal times keep the server's order.
    std::ranges::stable_sort(_purchases, std::greater{}, [](const auto& purchase) { return purchase->PurchasedAt; });
    PurchasesUpdated.Raise();
}

void ShopSystem::OnAcceptableSubPurchases(const AcceptableSubPurchases& record) {
    std::vector<NewAcceptablePurchase> fresh;
    for (const auto& entry : record.Ids) {
        const Commodity* commodity = GetCommodity(entry.CommodityId);
        if (!commodity) continue;
        std::string subId;
        // Only the first acceptable step in commodity order is considered, so one entry announces
        // at most one step.
        for (const auto& sub : commodity->SubCommodities) {
            if (AcceptablePurchaseExtension::IsAcceptable(&entry, sub.Id)) {
                subId = sub.Id;
                break;
            }
        }
        // Has to be read before the entry is overwritten below, as a step is new only if the
        // stored entry did not already allow it.
        const auto* stored = GetAcceptableSubPurchase(entry.PurchaseId);
        if (!subId.empty() && !AcceptablePurchaseExtension::IsAcceptable(stored, subId))
            fresh.push_back({entry.PurchaseId, entry.CommodityId, subId});
        _acceptableSubPurchases.insert_or_assign(entry.PurchaseId, entry);
    }
    AcceptableSubPurchasesUpdated.Raise();
    // Raised after the loop, so listeners find the whole record stored.
    for (const auto& item : fresh) AcceptableSubPurchaseItem.Raise(item.PurchaseId, item.CommodityId, item.SubId);
}

// ---- Special deals ----

void ShopSystem::SetSpecialDeals(std::vector<SpecialDeal> deals) {
    FreshSpecialDealId.clear();
    // Compares with the old deals, so it must run before they are replaced. Going from A, B to B,
    // C makes C the fresh id. A first load or an empty list leaves the id empty.
    if (!SpecialDeals.empty() && !deals.empty()) {
        for (const auto& deal : deals) {
            if (std::ranges::find(SpecialDeals, deal.CommodityId, &SpecialDeal::CommodityId) == SpecialDeals.end()) {
                FreshSpecialDealId = deal.CommodityId;
                break;
            }
        }
    }
    SpecialDeals = std::move(deals);
    SpecialDealsMinExpiresAt = 0;
    if (!SpecialDeals.empty()) {
        // After sorting, the front deal expires first, and only that one needs a timer. With an
        // expiry at 1000 and a server time of 940, the check waits 60 seconds.
        std::ranges::stable_sort(SpecialDeals, std::less{}, &SpecialDeal::ExpiresAt);
        SpecialDealsMinExpiresAt = SpecialDeals.front().ExpiresAt;
        const double remain = SpecialDealsMinExpiresAt - Connections::Frontend().GetPredictedServerTime();
        _specialDealsCheck.Stop();
        if (remain > 0)
            _specialDealsCheck = StartRoutine(CheckSpecialDeals(remain));
        else
            GetSpecialDeals();
    }
    SpecialDealsUpdated.Raise();
}

// The answer reaches SetSpecialDeals, which plans the next check while deals remain, so the list
// is renewed one expiry at a time.
Routine ShopSystem::CheckSpecialDeals(double seconds) {
    co_await Seconds(seconds);
    GetSpecialDeals();
}

// ---- Seen commodities ----

void ShopSystem::LoadReadCommodities() {
    const std::string stored = Preferences::GetString(ReadCommoditiesKey, {}, Preferences::Level::User);
    _readCommodities.clear();
    // Without readable stored ids, the commodities on sale now count as seen, so only later ones
    // are unread. This seed stays in memory until the next save. A stored empty list is used as it
    // is.
    if (auto ids = stored.empty() ? std::nullopt : Json::Read<std::vector<std::string>>(stored)) {
        _readCommodities.insert(ids->begin(), ids->end());
    } else if (const CommodityList* list = PurchasableList()) {
        for (const Commodity* commodity : *list) _readCommodities.insert(commodity->Id);
    }
    ReadCommoditiesChanged.Raise();
}

void ShopSystem::SaveReadCommodities() {
    // Drops ids no longer on sale: with A, B seen and B, C on sale, only B stays. A null or empty
    // list prunes nothing, because a failed fetch also gives an empty list and would wipe the set.
    if (const CommodityList* list = PurchasableList(); list && !list->empty()) {
        std::erase_if(_readCommodities, [list](const std::string& id) {
            return std::ranges::find(*list, id, &Commodity::Id) == list->end();
        });
    }
    const std::vector<std::string> ids(_readCommodities.begin(), _readCommodities.end());
    Preferences::SetString(ReadCommoditiesKey, Json::Write(ids), Preferences::Level::User);
}

void ShopSystem::AddReadCommodities(const std::vector<Commodity*>& commodities) {
    if (commodities.empty()) return;
    // The size tells whether an id was new; ids already in the set cause neither a write nor an
    // event.
    const size_t before = _readCommodities.size();
    for (const Commodity* commodity : commodities) _readCommodities.insert(commodity->Id);
    if (_readCommodities.size() == before) return;
    SaveReadCommodities();
    ReadCommoditiesChanged.Raise();
}

void ShopSystem::ResetReadCommodities() {
    _readCommodities.clear();
    SaveReadCommodities();
    ReadCommoditiesChanged.Raise();
}

} // namespace Tarvish
