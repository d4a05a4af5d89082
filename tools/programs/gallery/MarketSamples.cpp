// The island market of a local island: its category grid, a category's goods with one chosen, a search with its
// chips, and the search panel.
#include "Samples.h"

#include "app/GameManager.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "logic/market/MarketSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/market/Market.h"
#include "net/messages/session/Options.h"
#include "offline/world/Cheats.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/market/MarketSearchWidget.h"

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
        products.push_back({.Id = "product_" + std::to_string(number),
                            .Price = 100 * number,
                            .Currency = Shared::Economy::Currency::TStone,
                            .Items = {std::move(*item)},
                            .State = Shared::Market::ProductState::Registered});
    }
    return products;
}

/// The free market of a local island, open; the online one adds the trade history and the sell form.
MarketGroup& Prepare(Node& screen) {
    GameManager::ClusterMode = ClusterMode::Editable;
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

void ShowSearch(Node& screen, bool panel) {
    auto& goods = Prepare(screen).GoodsList();
    auto& option = goods.Option();
    option.SearchKeyword = "door";
    option.Level = {.Min = 15};
    option.Price = {.Min = 1000, .Max = 50000, .Currency = Shared::Economy::Currency::TStone};
    goods.SearchCommodities(true);
    const auto products = MakeProducts("clothing");
    goods.Products().OnResult(&products);
    if (panel) screen.Find("Content/Goods/Search")->Get<MarketSearchWidget>()->Open(&option);
}

const bool registered =
    AddSample("ui/screens/market/MarketGroup", Offline([](Node& screen) { Prepare(screen); }), "categories") &&
    AddSample("ui/screens/market/MarketGroup", Offline([](Node& screen) { ShowGoods(screen, true); }), "goods") &&
    AddSample("ui/screens/market/MarketGroup", Offline([](Node& screen) { ShowSearch(screen, false); }), "searched") &&
    AddSample("ui/screens/market/MarketGroup", Offline([](Node& screen) { ShowSearch(screen, true); }), "search_panel");

} // namespace

} // namespace Tarvish::Gallery
