// A warp-rush league of 100 rows scrolled from top to bottom and back, each row with a player's portrait: the main
// thread's milliseconds a frame and the most portraits drawn in one frame. The budgets are 4 ms and two portraits.
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/screens/warprush/WarpRushRanking.h"
#include "ui/screens/warprush/WarpRushRankingItem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tarvish::Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Rows = 100;
// At 60 frames to the simulated second, the list moves 2400 units a second.
constexpr float StepPerFrame = 40;
using Clock = std::chrono::steady_clock;

// The id has to match the one League() writes. Portraits repeat every 16 players and backgrounds
// every 6, so a pair comes back after 48: players 2 and 50 both get portrait 2 on background 2.
std::string Player(int index) {
    return Concat(R"({"entity_id": "p)", index, R"(", "freq": )", index, R"(, "name": "Player )", index,
                  R"(", "level": 30, "display": {"Portrait": )", index % 16, R"(, "PortraitBg": )", index % 6,
                  R"(, "PortraitBgColor": "8FB6E2", "SkinColor": "E8B894", "HairColor": "4A3426",)",
                  R"( "EyeColor": "35588F", "LipColor": "AA6C5E"}})");
}

// Scores fall as the index rises, so the rows come already sorted: row 0 has 5000 and 3000, row 99
// has 4010 and 2307.
std::string League(const std::string& revision) {
    std::string rows;
    for (int index = 0; index < Rows; ++index)
        rows += Concat(index ? "," : "", R"({"EntityId": "p)", index, R"(", "Name": "Player )", index, R"(", "Freq": )",
                       index, R"(, "Scores": [)", 5000 - index * 10, ", ", 3000 - index * 7, ", 0]}");
    return Concat(R"({"At": 1, "RevisionId": ")", revision, R"(", "HighScores": [)", rows, "]}");
}

// A step advances simulated time only. The sleep lets real time pass too, in which answers from
// the gateway can arrive.
void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame::Step(FrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ScrollRankingWithPortraits(benchmark::State& state) {
    const Sandbox sandbox;
    // The tables come from the files, the rankings and the players from the gateway.
    Yaml::Util::Loader::Load();
    WebServer gateway;
    GameManager::GatewayUrl = gateway.Url();
    GameManager::PlayerId = "me";
    const auto leagues = WarpRushRanking::LeaguesAt(Connections::Frontend().GetPredictedServerTime());
    // The first tab, which opens, is the current league.
    if (!leagues.empty())
        gateway.Answer(Concat("/ranking/", Strings::ToSnakeCase(EnumName(leagues.front().Category)), "/me"),
                       League(leagues.front().RevisionId));
    // Covers p0 to p99, the same ids as the league's rows, so each row's player has an answer.
    for (int index = 0; index < Rows; ++index) gateway.Answer(Concat("/players/p", index), Player(index));
    Connections::Frontend().Handle(
        Messages::BoolOption{.Key = std::string(OptionSystem::WarpRushRankingKey), .Value = true});
    StartScreens({"warprush/", "social/"});
    auto& screen = *UIManager::FindScript<WarpRushGroup>();
    screen.SelectTab(static_cast<int>(WarpRushGroup::Tab::Ranking));
    screen.Open();
    // One simulated second, and at least 60 ms of real time, for the league to arrive before the
    // list's extent is read.
    Frames(60);
    // Inactive nodes are searched too, so that a list which stayed hidden is still found and the
    // check below can report its state.
    auto& list = *screen.GetNode()->GetInChildren<QInfiniteScrollView>(Inactive::Include);
    // Without room to scroll, the loop would time a list at rest, so the run ends with an error
    // and no counters.
    if (list.MaxOffset() <= 0) {
        const std::string why = Concat("The league shows no rows to scroll; leagues: ", leagues.size(),
                                       ", list active: ", list.GetNode()->IsActive(),
                                       ", asked: ", gateway.Requests().empty() ? "" : gateway.Requests().front().Path);
        state.SkipWithError(why.c_str());
        return;
    }

    Clock::duration spent{};
    long frames = 0;
    int mostPortraits = 0;
    float direction = 1;
    for (auto _ : state) {
        const float next = list.CurrentOffset() + direction * StepPerFrame;
        // The direction turns at either end and the clamp holds the list there for that frame.
        // With a maximum of 1000 and the list at 980, next is 1020: the list goes to 1000, and a
        // frame later to 960.
        if (next >= list.MaxOffset() || next <= 0) direction = -direction;
        list.MoveTo(std::clamp(next, 0.f, list.MaxOffset()));
        // The clock starts after MoveTo, so only the work done inside the step is summed.
        const auto start = Clock::now();
        Frame::Step(FrameSeconds);
        spent += Clock::now() - start;
        mostPortraits = std::max(mostPortraits, WarpRushRankingItem::PortraitsDrawnThisFrame());
        ++frames;
    }
    state.counters["warp_rush_ranking_scroll_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(frames);
    state.counters["warp_rush_ranking_portraits_a_frame"] = mostPortraits;
}
// The fixed count gives the list up to 600 * 40 = 24000 units of travel, and keeps the divisor
// `frames` above zero.
BENCHMARK(ScrollRankingWithPortraits)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace Tarvish::Testing
