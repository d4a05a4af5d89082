// The cash shop as the online test world shows it: its categories, the storage, a purchase's confirmation and the
// bought popup, a quest purchase's steps, a random box opening and its results. The shop's requests are answered as
// the online world's shop fixture answers them, through a hook on the game server's connection.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "data/social/Emotions.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Options.h"
#include "net/messages/shop/Shop.h"
#include "offline/world/Cheats.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/PaidCurrencyInfoPopup.h"
#include "ui/screens/shop/ShopBoughtPopup.h"
#include "ui/screens/shop/ShopBuyConfirmPopup.h"
#include "ui/screens/shop/ShopCoinAcceptPopup.h"
#include "ui/screens/shop/ShopCommodityListWithModel.h"
#include "ui/screens/shop/ShopCommodityListWithRandomBox.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/ShopVouchersPopup.h"
#include "ui/screens/shop/SpecialDealCommoditiesPopup.h"
#include "ui/screens/shop/SubCommoditiesPopup.h"
#include "ui/screens/shop/TransferCoinPopup.h"

#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace Tarvish::Gallery {

namespace {

using Messages::Purchase;

// Expiry is six days after purchase, in seconds: 86400 * 6 = 518400, so an item bought at now - 60
// expires at now + 518340. When MakeItem yields no item, the purchase is still returned, with its
// Content left unset.
Purchase ItemPurchase(std::string id, std::string commodity, std::string prototype, double at) {
    Purchase purchase{
        .Id = std::move(id), .CommodityId = std::move(commodity), .PurchasedAt = at, .ExpiresAt = at + 86400 * 6};
    if (auto item = Offline::Cheats::MakeItem(std::move(prototype), 10))
        purchase.Content = Messages::ItemPurchaseContent{*item};
    return purchase;
}

// The server time is read on each call, so the ages stay the same whenever the storage is asked
// for: p1 is a minute old, p2 ten minutes, p3 an hour with two hours left, and p4 two hours. The
// first two carry items, the last two are bare commodity records.
std::vector<Purchase> Storage() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    return {ItemPurchase("p1", "settler_kit", "axe_stone", now - 60),
            ItemPurchase("p2", "seed_box", "seed_pumpkin", now - 600),
            Purchase{.Id = "p3", .CommodityId = "voyager_pass", .PurchasedAt = now - 3600, .ExpiresAt = now + 7200},
            Purchase{.Id = "p4", .CommodityId = "coin_pack", .PurchasedAt = now - 7200, .ExpiresAt = 0}};
}

/// The shop's notices differ by the account's country: Korea's refund line under a store product, Japan's check
/// of paid balances in the storage. Each sample names its country and forgets it again once it is shown.
struct InCountry {
    // The country is one setting for the whole process, so it holds for everything that runs while
    // this object lives, not just for one popup.
    explicit InCountry(VexaCountry country) { Platform::ConfiguredCountry = country; }
    // Clears the setting instead of putting an earlier value back, so two of these must not be
    // nested: the end of the inner one would also end the outer one's country.
    ~InCountry() { Platform::ConfiguredCountry.reset(); }
    // A copy would clear the country when the first of the two is destroyed, while the other still
    // counts on it.
    InCountry(const InCountry&) = delete;
    InCountry& operator=(const InCountry&) = delete;
};

// Each row gives two samples further down, so the three rows make six: for Korea they are
// "storage-korea" and "coins-korea".
constexpr std::pair<VexaCountry, const char*> Countries[] = {
    {VexaCountry::Korea, "korea"}, {VexaCountry::Japan, "japan"}, {VexaCountry::UnitedStatesofAmerica, "usa"}};

/// Answers the shop's requests as the server would, a frame later.
class ShopAnswers final : public Network::IConnectionHook {
public:
    // Each reply carries the sequence of the request it answers, which ties the two together. Five
    // kinds of request are answered and give true; anything else gives false and gets no reply
    // from here.
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetCommodities>()) {
            Messages::Commodities infos;
            // Instance() is dereferenced unchecked, so the tables must be loaded before this
            // request is sent. OpenShop sees to it by calling EnableShop first.
            for (const auto& [id, commodity] : Yaml::Commodities::Instance()->PostedCommodities) {
                Messages::CommodityInfo info{.Id = id};
                // Only a commodity with a limit gets a count: a MaxCount of 3 is sent as 3, while
                // 0 leaves the field at its default. As no purchases are subtracted, the full
                // limit remains.
                if (commodity.PurchaseLimit.MaxCount > 0) info.MaxPurchasableCount = commodity.PurchaseLimit.MaxCount;
                infos.CommodityInfos.push_back(info);
            }
            connection.PushPacket(infos, sequence);
        } else if (msg.As<Messages::GetPurchases>()) {
            // Built at the moment of the request, so the purchase times are relative to now and
            // not to when the hook was added.
            connection.PushPacket(Messages::Purchases{Storage()}, sequence);
        } else if (msg.As<Messages::GetSpecialDeals>()) {
            // This reply and the two after it are empty but still sent, so that the request is
            // answered.
            connection.PushPacket(Messages::SpecialDeals{}, sequence);
        } else if (msg.As<Messages::GetAcceptableSubPurchases>()) {
            connection.PushPacket(Messages::AcceptableSubPurchases{}, sequence);
        } else if (msg.As<Messages::GetUserFirstPurchaseHistory>()) {
            connection.PushPacket(Messages::UserFirstPurchaseHistory{}, sequence);
        } else {
            return false;
        }
        return true;
    }
};

// The connection is given this object's address, so it lives at namespace scope and not inside the
// function that adds it.
ShopAnswers answers;

// Runs eight rounds of 0.05, or 0.4 of scene time. Packets are processed before each step, so the
// frame sees what has just arrived, and a request sent during one frame can have its answer
// handled in a later round. A single round would not be enough for such an exchange.
void Settle() {
    for (int frame = 0; frame < 8; ++frame) {
        Connections::Frontend().Process();
        Frame::Step(0.05);
    }
}

/// The shop of an online world, switched on, with its commodities.
void EnableShop() {
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
    // Comes last, so that the check sees the online mode and the option set above.
    ShopSystem::Instance()->CheckAvailable();
}

// The common start of the samples that show the whole shop screen. The order matters: shop
// enabled, hook added, wallet filled, commodities requested, and only then the screen opened, so
// that it opens on data that has already arrived.
ShopGroup& OpenShop(Node& screen) {
    EnableShop();
    // A static local is initialized once, so showing several shop samples in one run adds the hook
    // a single time. The comma expression yields true whatever AddHook returns.
    static const bool hooked = (Connections::Frontend().AddHook(&answers), true);
    (void)hooked;
    Connections::Frontend().Handle(
        Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Shared::Economy::Currency::Gem, 240}},
                                           .UnpaidBalances = {{Shared::Economy::Currency::TStone, 12500},
                                                              {Shared::Economy::Currency::MobileCoin, 80}}}});
    // Sent after the hook is in place, since the hook is what answers it. The Settle that follows
    // lets the answer be handled before the screen opens.
    ShopSystem::Instance()->GetPurchasableCommodities({}, true);
    Settle();
    auto& shop = *screen.Get<ShopGroup>();
    // Closing first makes the group open afresh even if an earlier sample left it open.
    shop.Close();
    shop.Open();
    Settle();
    return shop;
}

void ShowCategory(Node& screen, std::string_view key) {
    auto& shop = OpenShop(screen);
    // If the key matches no category, the shop stays on the page that OpenShop brought up.
    if (const auto* category = Yaml::ShopCategories::FindCategory(key)) shop.Open(*category);
    Settle();
}

/// The gems on sale, where the server lets players send coins to one another: the page carries the coin transfer
/// button in its top-right corner.
void ShowGems(Node& screen) {
    // Set before the shop opens, so that the gem page is built with the option already on.
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::CoinTransferEnabledKey), .Value = true});
    ShowCategory(screen, "gem");
}

/// A seed box, with the name and level of one of what it may hold shown over its tile, as a tap on it shows them.
void ShowBoxContentNamed(Node& screen) {
    ShowCategory(screen, "goods");
    // The path follows the screen's node names. If the node or its widget is not found, the goods
    // page is shown without the name over the tile.
    Node* box = screen.Find("Content/Main/Page/Commodities/random_box");
    if (auto* view = box ? box->Get<ShopCommodityListWithRandomBox>() : nullptr) view->SelectItemContent(1, true);
    Settle();
}

/// The homes on sale, once the chosen house's model has been built from its parts.
void ShowHomes(Node& screen) {
    LoadModels();
    ShowCategory(screen, "houses");
    Node* viewer = screen.Find("Content/Main/Page/Commodities/modular/Preview/Viewer");
    // The model becomes ready in real time, so each try sleeps 20 ms and then runs frames. The
    // limit of 100 tries means at least two seconds of sleeping before giving up, so a model that
    // never arrives cannot hang the gallery. With no viewer node the loop is skipped.
    for (int tries = 0; tries < 100 && viewer && !viewer->Get<UIModelViewer>()->ArtifactModels(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Settle();
    }
    Settle();
}

/// A gesture box, its first gesture played by the player's own figure beside its card.
void ShowGestures(Node& screen) {
    Yaml::Util::Loader::Load();
    // The emotions must be handed over before the category opens, as the gesture shown there comes
    // from them. Without a table this step is passed over.
    if (const auto* table = Yaml::Emotions::Instance()) SocialSystem::Instance()->Emotional().Init(*table);
    LoadModels();
    // Sets up the local player before the page opens, because the preview uses the player's own
    // figure.
    BeLocalPlayer("sample_me");
    ShowCategory(screen, "motion_boxes");
    Node* viewer = screen.Find("Content/Main/Page/Commodities/random_box/Body/Preview/Viewer");
    // The same bounded wait as in ShowHomes, but for the figure's model object instead of a
    // house's parts.
    for (int tries = 0; tries < 100 && viewer && !viewer->Get<UIModelViewer>()->ModelObject(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Settle();
    }
    // Far enough into the gesture that the figure is seen making it.
    for (int frame = 0; frame < 2; ++frame) Settle();
}

/// A pet on sale, with the special actions that only a pet of the shop may learn.
void ShowCompanion(Node& screen) {
    LoadModels();
    auto& shop = OpenShop(screen);
    // The pet's card comes from the gateway.
    const SamplePlayers gateway;
    // Opens the category itself instead of calling ShowCategory, because the gateway is set up
    // between opening the shop and opening this page. The gateway is a local, so it stays in place
    // through the selection and the wait below, up to the end of the function.
    if (const auto* category = Yaml::ShopCategories::FindCategory("package")) shop.Open(*category);
    Settle();
    auto* list = screen.GetInChildren<ShopCommodityListWithModel>();
    // Without the list there is nothing to select, so the sample stops at the category page.
    if (!list) return;
    list->Select("reedrunner_companion");
    Node* viewer = screen.Find("Content/Main/Page/Commodities/model/Pane/Preview/Viewer");
    // Waits for the viewer node to become active, where ShowHomes and ShowGestures wait for a
    // model. The limit is again 100 tries of 20 ms.
    for (int tries = 0; tries < 100 && viewer && !viewer->IsActive(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Settle();
    }
    Settle();
}

void ShowStorage(Node& screen) {
    // The page shows the four purchases of Storage(), which the hook sends when the shop asks for
    // them.
    OpenShop(screen).OpenPurchases();
    Settle();
}

// Needs neither the shop screen nor the hook: the wallet update and the purchase are made here and
// given to the popup directly. The id and commodity match p4 in Storage().
void ShowCoinAccept(Node& node) {
    EnableShop();
    Connections::Frontend().Handle(
        Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Shared::Economy::Currency::MobileCoin, 80}}}});
    auto purchase = std::make_shared<Logic::Shop::Purchase>();
    purchase->Set(Messages::Purchase{.Id = "p4", .CommodityId = "coin_pack"});
    node.Get<ShopCoinAcceptPopup>()->Show(purchase, {});
    Settle();
}

/// The pioneer's path with its first step taken, the next two open and the last out of reach.
void ShowSteps(Node& node) {
    EnableShop();
    // The steps fetch their items' cards from the gateway.
    const SamplePlayers gateway;
    Messages::Purchase record{.Id = "p-path", .CommodityId = "pioneer_path"};
    // emplace creates the empty map and returns a reference to it, so the first accepted step can
    // be inserted in the same statement.
    record.SubAcceptedAt.emplace().insert_or_assign("pioneer_path_5", 100);
    // The purchase is handled before the message about its steps, because that message refers to
    // it by the id "p-path".
    Connections::Frontend().Handle(Messages::Purchases{._Purchases = {record}});
    Connections::Frontend().Handle(
        Messages::AcceptableSubPurchases{.Ids = {{.PurchaseId = "p-path",
                                                  .CommodityId = "pioneer_path",
                                                  .AcceptableSubIds = {"pioneer_path_10", "pioneer_path_15"}}}});
    // The popup is given the shop system's own purchase, not the record above, so it has to be
    // looked up by id among those held. If none matches, no popup is shown.
    for (const auto& purchase : ShopSystem::Instance()->Purchases()) {
        if (purchase->Id != "p-path") continue;
        auto& popup = *node.Get<SubCommoditiesPopup>();
        popup.Set(*purchase);
        popup.Show();
    }
    Settle();
}

void ShowResults(Node& screen) {
    auto& shop = OpenShop(screen);
    // Ten results go through five seeds twice: index 7 takes seeds[7 % 5], which is seed_carrot,
    // under the id "r7". Their purchase time is a plain 0, unlike the storage's times, which
    // follow the server clock.
    std::vector<Purchase> results;
    const char* seeds[] = {"seed_corn", "seed_wheat", "seed_carrot", "seed_pumpkin", "seed_cotton"};
    for (int index = 0; index < 10; ++index)
        results.push_back(ItemPurchase("r" + std::to_string(index), "seed_box", seeds[index % 5], 0));
    // The page needs the box's commodity as well as its results, so with an unknown id the shop is
    // left as OpenShop opened it.
    if (auto* box = ShopSystem::Instance()->GetCommodity("seed_box")) shop.ShowPurchasedPage(*box, results, false);
    Settle();
}

// Shared by the coin, pass and voucher samples, which differ only in the commodity id. An id the
// shop does not know returns before the popup is touched.
void ShowConfirm(Node& node, const std::string& commodityId) {
    EnableShop();
    auto* commodity = ShopSystem::Instance()->GetCommodity(commodityId);
    if (!commodity) return;
    auto& popup = *node.Get<ShopBuyConfirmPopup>();
    popup.Set(*commodity, {});
    popup.Show();
    Settle();
}

void ShowBought(Node& node) {
    EnableShop();
    auto* commodity = ShopSystem::Instance()->GetCommodity("gem_pouch");
    if (!commodity) return;
    // The wallet holds the pouch's hundred gems already, as it does when the popup shows.
    Connections::Frontend().Handle(
        Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Shared::Economy::Currency::Gem, 340}}}});
    // The popup is filled only after the wallet update above. The 340 gems there are the 240 that
    // OpenShop gives plus the pouch's hundred.
    auto& popup = *node.Get<ShopBoughtPopup>();
    popup.Set(*commodity, commodity->Title());
    popup.Show();
    Settle();
}

void ShowDeals(Node& node) {
    EnableShop();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Both end times are counted from the server's time, so the deals are current whenever the
    // sample is shown: one has an hour and a half left (5400 s), the other two days. The first
    // costs 100 instead of 150, a third off; the second names no original price, so both kinds of
    // price appear.
    ShopSystem::Instance()->SetSpecialDeals({{.CommodityId = "settler_kit",
                                              .ExpiresAt = now + 5400,
                                              .PriceCurrency = Shared::Economy::Currency::Coin,
                                              .PriceAmount = 100,
                                              .OriginalPriceAmount = 150},
                                             {.CommodityId = "voyager_pass",
                                              .ExpiresAt = now + 86400 * 2,
                                              .PriceCurrency = Shared::Economy::Currency::Coin,
                                              .PriceAmount = 300}});
    auto& popup = *node.Get<SpecialDealCommoditiesPopup>();
    // Set reports whether the popup should be shown, and Show depends on that result.
    if (popup.Set()) popup.Show();
    Settle();
}

void ShowVouchers(Node& node) {
    EnableShop();
    // The counts differ, with 2, 1, 3 and 1 making seven vouchers of four kinds, so single
    // vouchers and stacks are both seen.
    Connections::Frontend().Handle(Messages::WalletUpdated{
        .Wallet = {.Vouchers = {{"balloon", 2}, {"revive", 1}, {"warp_rush", 3}, {"open_map_daily", 1}}}});
    node.Get<ShopVouchersPopup>()->Show(std::nullopt);
    Settle();
}

void ShowBalances(Node& node) {
    EnableShop();
    // Each currency has a paid and an unpaid part, so that the split shows: 300 + 25 = 325 for
    // MobileCoin and 40 + 200 = 240 for Gem. The larger part is the paid one in the first and the
    // unpaid one in the second.
    Connections::Frontend().Handle(Messages::WalletUpdated{
        .Wallet = {
            .PaidBalances = {{Shared::Economy::Currency::MobileCoin, 300}, {Shared::Economy::Currency::Gem, 40}},
            .UnpaidBalances = {{Shared::Economy::Currency::MobileCoin, 25}, {Shared::Economy::Currency::Gem, 200}}}});
    node.Get<PaidCurrencyInfoPopup>()->DefaultSetting().Show();
    Settle();
}

void ShowCoinsSent(Node& node) {
    EnableShop();
    PlayerInfo fern;
    fern.Set(PlayerInfoJson{.EntityId = "sample_fern",
                            .Freq = 21,
                            .Name = "Fern",
                            .Level = 7,
                            .Clan = {.ClanId = "reef", .ClanName = "Reef Keepers"}});
    // The portrait is set after Set, so that nothing Set writes can replace it.
    fern.Display.Portrait = 2;
    fern.Display.PortraitBg = 3;
    fern.Display.PortraitBgColor = "8FCB6A";
    auto& popup = *node.Get<TransferCoinConfirmPopup>();
    // The receiver and the amount, 20, are given directly, so this shows the confirmation without
    // going through TransferCoinPopup.
    popup.Set(fern, 20);
    popup.Show();
    Settle();
}

void ShowTransferTargets(Node& node) {
    EnableShop();
    Connections::Frontend().Handle(
        Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Shared::Economy::Currency::MobileCoin, 300}},
                                           .UnpaidBalances = {{Shared::Economy::Currency::MobileCoin, 25}}}});
    // The popup lists the account's characters other than the one playing.
    const std::string playing = std::exchange(GameManager::PlayerId, "sample_me");
    // Created after the player id has been switched, and kept until the function ends, so it is
    // there while the popup fills its list.
    const SamplePlayers gateway;
    auto& popup = *node.Get<TransferCoinPopup>();
    popup.Set();
    popup.Show();
    SamplePlayers::Await();
    Settle();
    // Put back only after the waiting is done, so that the list is filled while "sample_me" counts
    // as the one playing. The id is global, and leaving it changed would affect samples shown
    // later.
    GameManager::PlayerId = playing;
}

// Runs once at program start and only registers; the shop is not touched until a sample is chosen.
// The first entry for a path may go without a name, and the others add one, such as "goods", to be
// told apart.
const bool registered = [] {
    AddSample("ui/screens/shop/ShopGroup", [](Node& screen) { ShowCategory(screen, "featured"); });
    AddSample("ui/screens/shop/ShopGroup", [](Node& screen) { ShowCategory(screen, "goods"); }, "goods");
    AddSample("ui/screens/shop/ShopGroup", ShowBoxContentNamed, "goods-named");
    AddSample("ui/screens/shop/ShopGroup", [](Node& screen) { ShowCategory(screen, "package"); }, "packages");
    AddSample("ui/screens/shop/ShopGroup", ShowGestures, "gestures");
    AddSample("ui/screens/shop/ShopGroup", ShowGems, "gems");
    AddSample("ui/screens/shop/ShopGroup", ShowHomes, "homes");
    AddSample("ui/screens/shop/ShopGroup", ShowCompanion, "companion");
    AddSample("ui/screens/shop/ShopGroup", ShowStorage, "storage");
    AddSample("ui/screens/shop/ShopGroup", ShowResults, "results");
    for (const auto& [country, name] : Countries) {
        // The country is captured by value, since the lambda runs long after this loop has ended.
        AddSample(
            "ui/screens/shop/ShopGroup",
            [country](Node& screen) {
                // Lives until the lambda returns, so the country holds while the storage is opened
                // and settled, and is cleared before another sample runs.
                InCountry in(country);
                ShowStorage(screen);
            },
            Concat("storage-", name));
        // The same commodity is confirmed once per country, so the samples differ only by what the
        // country changes in the popup.
        AddSample(
            "Popup/ShopBuyConfirmPopup",
            [country](Node& node) {
                InCountry in(country);
                ShowConfirm(node, "coin_pack");
            },
            Concat("coins-", name));
    }
    AddSample("Popup/ShopCoinAcceptPopup", ShowCoinAccept);
    AddSample("Popup/ShopBuyConfirmPopup", [](Node& node) { ShowConfirm(node, "voyager_pass"); });
    AddSample("Popup/ShopBuyConfirmPopup", [](Node& node) { ShowConfirm(node, "warp_rush_ticket"); }, "voucher");
    AddSample("Popup/ShopBoughtPopup", ShowBought);
    AddSample("Popup/SpecialDealCommoditiesPopup", ShowDeals);
    AddSample("Popup/ShopVouchersPopup", ShowVouchers);
    AddSample("Popup/PaidCurrencyInfoPopup", ShowBalances);
    AddSample("Popup/TransferCoinConfirmPopup", ShowCoinsSent);
    AddSample("Popup/TransferCoinPopup", ShowTransferTargets);
    AddSample("Popup/SubCommoditiesPopup", ShowSteps);
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
