// The shop opened on a category of 200 commodities: the time from the click to the first full frame of the filled
// list, with the purchasable list answered by the server in the next frame. The budget is 200 ms.
#include "app/GameManager.h"
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Options.h"
#include "net/messages/shop/Shop.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/ShopGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {
namespace {

constexpr int CommodityCount = 200;
constexpr double FrameSeconds = 1.0 / 60;
constexpr const char* List = "Content/Main/Page/Commodities/list/List";

using Clock = std::chrono::steady_clock;

/// Answers the shop's list with every commodity of the table, as the server would.
class Answers final : public Network::IConnectionHook {
public:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetCommodities>()) {
            Messages::Commodities infos;
            for (const auto& [id, commodity] : Yaml::Commodities::Instance()->PostedCommodities)
                infos.CommodityInfos.push_back({.Id = id});
            connection.PushPacket(infos, sequence);
        } else if (msg.As<Messages::GetPurchases>()) {
            connection.PushPacket(Messages::Purchases{}, sequence);
        } else {
            return false;
        }
        return true;
    }
};

/// The shipped table with 200 more commodities in a category of their own.
void InstallCommodities() {
    Yaml::Commodities table = *Yaml::Commodities::Instance();
    const Yaml::Commodity sample = table.PostedCommodities.at("settler_kit");
    for (int index = 0; index < CommodityCount; ++index) {
        Yaml::Commodity commodity = sample;
        commodity.Category = "bench";
        commodity.Order = index;
        commodity.PurchaseCondition.reset();
        table.PostedCommodities.emplace("bench_" + std::to_string(index), commodity);
    }
    Yaml::Commodities::Initialize(std::move(table));
    Yaml::ShopCategories categories = *Yaml::ShopCategories::Instance();
    Yaml::ShopCategory bench;
    bench.Key = "bench";
    bench.Name = "bench";
    bench.Conditions = {Yaml::ShopCategoryCondition{.Category = "bench"}};
    categories.Categories.insert(categories.Categories.begin(), bench);
    Yaml::ShopCategories::Initialize(std::move(categories));
}

void OpenOnCategory(benchmark::State& state) {
    const Sandbox sandbox;
    Yaml::Util::Loader::Load();
    StartScreens({"shop/", "popups/"});
    InstallCommodities();
    Answers answers;
    Connections::Frontend().AddHook(&answers);
    GameManager::ClusterMode = ClusterMode::Online;
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
    ShopSystem::Instance()->CheckAvailable();
    auto& shop = *UIManager::FindScript<ShopGroup>();

    double worst = 0;
    int listed = 0;
    for (auto _ : state) {
        shop.Close();
        for (int frame = 0; frame < 5; ++frame) Frame::Step(FrameSeconds);
        // A fresh list, as after a purchase, so that the server's answer is waited for.
        ShopSystem::Instance()->GetPurchasableCommodities({}, true);
        const auto start = Clock::now();
        shop.Open();
        auto& cards = shop.GetNode()->Find(List)->Get<NodesScrollView>()->Nodes;
        for (int frame = 0; frame < 60 && cards.Count() < CommodityCount; ++frame) {
            Connections::Frontend().Process();
            Frame::Step(FrameSeconds);
        }
        Frame::Step(FrameSeconds);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        listed = cards.Count();
    }
    Connections::Frontend().RemoveHook(&answers);
    if (listed != CommodityCount) state.SkipWithError("not every commodity listed");
    state.counters["shop_first_full_frame_ms"] = worst;
    state.counters["shop_cards"] = listed;
}
BENCHMARK(OpenOnCategory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Tarvish::Testing
