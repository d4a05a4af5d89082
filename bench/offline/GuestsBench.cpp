#include "engine/base/Strings.h"
#include "net/messages/players/Movement.h"
#include "net/messages/world/Terrain.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <benchmark/benchmark.h>

namespace Tarvish::Offline {
namespace {

using Testing::IslandClient;

constexpr int Guests = 32;
/// Ten reports a second, which is more than a client sends.
constexpr int FramesPerMove = 6;
constexpr int FramesPerChunk = 240;

Messages::Move Stride(int frame) {
    Messages::Movement run{.MotionName = "Run", .PlaybackRate = 1, .RotSpeed = 540};
    for (int step = frame; step < frame + 4; ++step)
        run.Path.push_back({.Position = {12000.0f + 8 * step, 14000.0f + 3 * step}, .Yaw = 70, .Time = step / 60.0});
    return {.Movements = {run}};
}

/// The host first; each guest comes from an address of its own. Empty when those cannot be had.
std::vector<IslandClient> Gather(Testing::LocalIsland& island) {
    std::vector<IslandClient> players;
    players.push_back(island.EnterAsHost());
    for (int i = 1; i <= Guests; ++i) {
        const auto address = Concat("10.9.1.", i);
        if (!Testing::AddOwnAddress(address)) return {};
        const auto guest = Testing::MakeVisitor(Concat("Guest ", i));
        players.emplace_back(island, address).LogIn(island.OpenSession(&guest, address));
    }
    for (auto& player : players) player.Ask(Messages::SetChunk{{3, 4}});
    return players;
}

/// The server's mean share of a frame while the host and 32 guests walk. The budget is 1 ms, with nobody behind:
/// everybody must have seen every move by the end.
void HostGuests(benchmark::State& state) {
    const Testing::Sandbox sandbox;
    Testing::LocalIsland island(ClusterMode::Editable, "0.0.0.0");
    auto players = Gather(island);
    if (players.empty()) return state.SkipWithError("Needs tools/isolated");
    island.AwaitSaves();

    std::chrono::duration<double, std::milli> spent{};
    int frames = 0;
    size_t sent = 0, seen = 0;
    for (auto _ : state) {
        for (int phase = frames; auto& player : players) {
            if (phase % FramesPerChunk == 0) {
                player.Send(Messages::SetChunk{{3 + phase / FramesPerChunk % 2, 4}});
            } else if (phase % FramesPerMove == 0) {
                player.Send(Stride(frames));
                ++sent;
            }
            phase += 7;
        }
        const auto start = std::chrono::steady_clock::now();
        island.Process();
        spent += std::chrono::steady_clock::now() - start;
        ++frames;
        for (auto& player : players) seen += std::ranges::count_if(player.Read(), &Network::Packet::Is<Messages::Move>);
    }
    if (seen != sent * players.size()) return state.SkipWithError("A guest has fallen behind");
    state.counters["host_32_guests_ms"] = spent.count() / frames;
}
BENCHMARK(HostGuests)->Iterations(1200);

} // namespace
} // namespace Tarvish::Offline
