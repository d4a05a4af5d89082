// The island market of a local island: its category grid, a category's goods with one chosen, a search with its
// chips, and the search panel; online also the sell form with an item priced, and the trade history's sales.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "logic/items/TagFilter.h"
#include "logic/market/MarketSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/market/Market.h"
#include "net/messages/session/Options.h"
#include "offline/world/Cheats.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/market/MarketHistoryWidget.h"
#include "ui/screens/market/MarketSearchWidget.h"
#include "ui/screens/market/PriceInputWidget.h"

namespace Tarvish::Gallery {

namespace {

constexpr int ProductCount = 12;

std::vector<Messages::Product> MakeProducts(std::string_view category) {
    std::vector<Messages::Product> products;
    for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
        if (static_cast<int>(products.size()) == ProductCount) break;
        if (levels.front().Category != category) continue;
        auto item = Offline::Cheats::MakeItem(id, levels.front().MinLevel + static_cast<int>(products.size()));
        if (!item) continue;
        const int number = static_cast<int>(products.size());
        // Some have been modified, as goods others put up often are.
        item->ModifiedCount = number % 4;
        products.push_back({.Id = "product_" + std::to_string(number),
                            .Price = 100 * number,
                            .Currency = Shared::Economy::Currency::TStone,
                            .Items = {std::move(*item)},
                            .State = Shared::Market::ProductState::Registered});
    }
    return products;
}

/// The free market of a local island, open; the online one adds the trade history and the sell form. The samples
/// open the screen themselves, once the market is switched on: closed, it says so.
MarketGroup& Prepare(Node& screen, ClusterMode mode = ClusterMode::Editable) {
    GameManager::ClusterMode = mode;
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::MarketUIEnableKey), .Value = true});
    Yaml::Util::Loader::Load();
    MarketSystem::Instance()->BuildCategories();
    auto& market = *screen.Get<MarketGroup>();
    market.Close();
    market.Open();
    return market;
}

/// Runs the sample on a local island.
std::function<void(Node&)> Offline(std::function<void(Node&)> fill) {
    return [fill](Node& screen) {
        const ClusterMode wasMode = GameManager::ClusterMode;
        fill(screen);
        GameManager::ClusterMode = wasMode;
    };
}

void ShowGoods(Node& screen, bool choose) {
    auto& goods = Prepare(screen).GoodsList();
    const auto* category = MarketSystem::Instance()->FindCategory("building/furniture");
    if (!category) return;
    goods.Option().MainCategory = category->MainCategory;
    goods.SearchCommodities(true);
    const auto products = MakeProducts("building/furniture");
    goods.Products().OnResult(&products);
    if (!choose || goods.Products().Goods.empty()) return;
    auto* list = screen.Find("Content/Goods/Pages/Goods/Main/List")->Get<CommodityList>();
    list->Select(goods.Products().Goods[1]);
}

enum class SearchSample { Results, Panel, Reopened };

void ShowSearch(Node& screen, SearchSample sample) {
    auto& goods = Prepare(screen).GoodsList();
    auto& option = goods.Option();
    // What a player types, in the language they play in.
    option.SearchKeyword = L10N::T::_("문");
    option.Level = {.Min = 15};
    option.Price = {.Min = 1000, .Max = 50000, .Currency = Shared::Economy::Currency::TStone};
    goods.SearchCommodities(true);
    const auto products = MakeProducts("clothing");
    goods.Products().OnResult(&products);
    if (sample == SearchSample::Results) return;
    // More tags than one row of chips holds.
    for (const char* tag : {"wood", "stone", "capturable", "pioneering_material"})
        option.Tags.Add(std::make_shared<SingularTagFilter>(tag, 1));
    auto* search = screen.Find("Content/Goods/Search")->Get<MarketSearchWidget>();
    search->Open(&option);
    if (sample == SearchSample::Panel) return;
    // Searched once and opened again with yet more tags: the last name waits in its row, and the rows run on
    // below the panel.
    search->GetNode()->Find("Box/Buttons/Search")->Get<Selectable>()->Clicked.Raise();
    for (const char* tag : {"axe", "cloth", "eatable", "hammer"})
        option.Tags.Add(std::make_shared<SingularTagFilter>(tag, 1));
    search->Open(&option);
}

/// Online, with three items in the bag: one that may be sold, chosen and priced, and two that may not.
void ShowSell(Node& screen) {
    constexpr const char* Player = "gallery_player";
    GameManager::PlayerId = Player;
    Yaml::Util::Loader::Load();
    std::vector<Messages::Item> items;
    for (const auto& [id, level, durability, tradable] :
         {std::tuple{"door_02_plank", 5, 100.f, true}, std::tuple{"wall_deco_02_torch", 3, 70.f, true},
          std::tuple{"wall_deco_02_torch", 2, 100.f, false}}) {
        auto item = Offline::Cheats::MakeItem(id, level);
        if (!item) continue;
        item->Id = "sell_" + std::to_string(items.size());
        item->Tradable = tradable;
        item->Durability = Gauge::Constant(100, 0, durability);
        items.push_back(std::move(*item));
    }
    Connections::Frontend().Handle(Messages::Inventory{.EntityId = Player,
                                                       .InventoryItems = {.EntityId = Player, .Items = items},
                                                       .InventoryInfos = {.EntityId = Player, .MaxSize = 30}});
    auto& market = Prepare(screen, ClusterMode::Online);
    market.SelectMenuTab(MarketGroup::Menu::Sell);
    auto& bag = *screen.Find("Content/Sell/Items/Grid")->Get<ItemList>();
    bag.SelectItem("sell_0", true, false);
    screen.Find("Content/Sell/Side/Price")->Get<PriceInputWidget>()->SetPrice(12000);
}

/// Online, on the history's sold tab: one sale whose money waits and one already collected.
void ShowHistory(Node& screen) {
    auto& market = Prepare(screen, ClusterMode::Online);
    market.SelectMenuTab(MarketGroup::Menu::MyMarket);
    auto products = MakeProducts("building/furniture");
    products.resize(std::min<size_t>(products.size(), 2));
    for (size_t index = 0; index < products.size(); ++index) {
        products[index].Price = index == 0 ? 1200 : 800;
        products[index].Fee = products[index].Price / 20;
        products[index].State =
            index == 0 ? Shared::Market::ProductState::PaymentPending : Shared::Market::ProductState::PaymentReceived;
    }
    market.HistoryList().Products().OnResult(&products);
}

const bool registered =
    AddEntrySample("ui/screens/market/MarketGroup", Offline([](Node& screen) { Prepare(screen); }), "categories") &&
    AddEntrySample("ui/screens/market/MarketGroup", Offline([](Node& screen) { ShowGoods(screen, true); }), "goods") &&
    AddEntrySample("ui/screens/market/MarketGroup",
                   Offline([](Node& screen) { ShowSearch(screen, SearchSample::Results); }), "searched") &&
    AddEntrySample("ui/screens/market/MarketGroup",
                   Offline([](Node& screen) { ShowSearch(screen, SearchSample::Panel); }), "search_panel") &&
    AddEntrySample("ui/screens/market/MarketGroup",
                   Offline([](Node& screen) { ShowSearch(screen, SearchSample::Reopened); }), "search_reopened") &&
    AddEntrySample("ui/screens/market/MarketGroup", Offline(ShowSell), "sell") &&
    AddEntrySample("ui/screens/market/MarketGroup", Offline(ShowHistory), "history");

} // namespace

} // namespace Tarvish::Gallery
