// The market's goods list with 1,000 products, scrolled from the first to the last: what each frame costs the main
// thread, and how much memory the products and their rows take. The budgets are 2 ms a frame and 10 MB in all.
#include "app/GameManager.h"
#include "data/items/Prototypes.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/market/MarketSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/messages/market/Market.h"
#include "net/messages/session/Options.h"
#include "offline/world/Cheats.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityListWidget.h"
#include "ui/screens/market/MarketGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

namespace Tarvish::Testing {
namespace {

constexpr int ProductCount = 1000;
constexpr int PageSize = 50;
constexpr double FrameSeconds = 1.0 / 60;
/// How far the list moves each frame: a brisk flick.
constexpr float ScrollPerFrame = 120;

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// The second field of statm counts resident pages, so it is multiplied by the system's page size.
// If the file cannot be read, resident stays 0 and so does the result.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// One page as the server sends it, over every prototype in turn.
std::vector<Messages::Product> Page(int first) {
    std::vector<Messages::Product> page;
    // One pass over the prototypes may not fill the page, so passes repeat until it is full. At
    // least one prototype must yield an item or this never ends, hence the data has to be loaded
    // first.
    while (static_cast<int>(page.size()) < PageSize) {
        for (const auto& [id, levels] : Yaml::PrototypeYaml::All()) {
            if (static_cast<int>(page.size()) == PageSize) break;
            auto item = Offline::Cheats::MakeItem(id, levels.front().MinLevel);
            if (!item) continue;
            // Numbering runs on from page to page, so ids stay unique: with first 50 and three
            // products already on the page, the next is product_53 at a price of 530. A skipped
            // prototype uses up no number.
            const int number = first + static_cast<int>(page.size());
            item->Id = "item_" + std::to_string(number);
            page.push_back({.Id = "product_" + std::to_string(number),
                            .ExpiresAt = 86400,
                            .Price = 10 * number,
                            .Currency = Shared::Economy::Currency::TStone,
                            .Items = {std::move(*item)},
                            .State = Shared::Market::ProductState::Registered});
        }
    }
    return page;
}

void ScrollGoods(benchmark::State& state) {
    const Sandbox sandbox;
    Yaml::Util::Loader::Load();
    StartScreens({"market/", "messagebox/"});
    OptionSystem::Instance()->SetValue(Messages::BoolOption{.Key = "market.ui_enabled", .Value = true});
    MarketSystem::Instance()->BuildCategories();
    auto& market = *UIManager::FindScript<MarketGroup>();
    market.Open();
    auto& goods = market.GoodsList();
    goods.SearchCommodities(true);
    for (int frame = 0; frame < 10; ++frame) Frame::Step(FrameSeconds);

    // Taken once the screen is open and has run ten frames, so that its own set-up stays out of
    // the growth reported below.
    const double before = ResidentMegabytes();
    // Twenty pages of 50. ProductCount must stay a multiple of PageSize, or the last page
    // overshoots and the check below fails.
    for (int first = 0; first < ProductCount; first += PageSize) {
        const auto page = Page(first);
        goods.Products().OnResult(&page);
        Frame::Step(FrameSeconds);
    }
    // After an error the benchmark loop runs no iterations, so frames stays 0; the division at the
    // end allows for that.
    if (static_cast<int>(goods.Products().Goods.size()) != ProductCount)
        state.SkipWithError("not every product listed");
    auto& list = *market.GetNode()->Find("Content/Goods/Pages/Goods/Main/List/Rows")->Get<QInfiniteScrollView>();

    Clock::duration spent{};
    long frames = 0;
    for (auto _ : state) {
        float offset = 0;
        list.MoveTo(0);
        // The last step may ask for an offset beyond the end: a MaxOffset of 1000 takes nine
        // frames, from 120 to 1080.
        while (offset < list.MaxOffset()) {
            offset += ScrollPerFrame;
            list.MoveTo(offset);
            // The clock covers the frame alone, not the call to MoveTo before it.
            const auto start = Clock::now();
            Frame::Step(FrameSeconds);
            spent += Clock::now() - start;
            ++frames;
        }
    }
    state.counters["goods_scroll_frame_ms"] = frames ? Milliseconds(spent) / static_cast<double>(frames) : 0;
    // Read after the scrolling, so that whatever the rows took on the way down is counted with the
    // products.
    state.counters["goods_memory_mb"] = ResidentMegabytes() - before;
    state.counters["goods_listed"] = static_cast<double>(goods.Products().Goods.size());
}
BENCHMARK(ScrollGoods)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Tarvish::Testing
