// Playing for long, playing at random, and being killed: nothing may fail, grow or get lost.
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Storage.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Fidgeter.h"
#include "support/client/journey/Footprint.h"
#include "support/client/journey/Homestead.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"

#include <iostream>
#include <thread>

namespace Tarvish::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Plays the rounds, each of which must end in the same state.
void ExpectNoGrowth(Player& player, int rounds, const Footprint& allowance, const std::function<void()>& playRound) {
    std::vector<Footprint> history;
    for (int round = 1; round <= rounds; ++round) {
        playRound();
        player.Look();
        std::cout << "after round " << round << ": " << Json::Write(history.emplace_back(Footprint::Now()))
                  << std::endl;
    }
    const Footprint growth = Footprint::UsualGrowth(history);
    player.Expect(growth.IsWithin(allowance), Concat("no growth, but a round adds ", Json::Write(growth)));
}

void StartAfresh(Player& player) {
    player.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
        std::filesystem::remove_all(entry);
    player.Restart();
}

/// From an empty title to an empty title.
void FidgetEverywhere(Player& player, unsigned seed) {
    Random::Seed(seed);
    Fidgeter fidgeter(player, seed);
    const auto fidget = [&](const char* where, int actions) {
        player.Step(Concat("fidgeting ", where, " with seed ", seed));
        fidgeter.Fidget(actions);
    };
    fidget("on an empty title", 30);

    StartAfresh(player);
    Road::PressStart(player);
    Creator::AwaitFirstPage(player);
    fidget("in character creation", 120);

    StartAfresh(player);
    Road::ReachIsland(player);
    fidget("on the island", 200);

    player.Restart();
    fidget("on the title", 60);

    StartAfresh(player);
    Road::AwaitTitle(player);
}

std::vector<Node*> Living(const std::vector<Ref<Node>>& nodes) {
    std::vector<Node*> living;
    for (Node* node : nodes)
        if (node) living.push_back(node);
    return living;
}

/// The first slot as it lies on the disk. Loading logs an error for a damaged file.
struct SavedSlot {
    std::string Key{Offline::Server::CreativeKey};
    std::optional<Offline::PlayerContext> Character =
        Offline::PlayerContext::Load(Offline::PlayerContext::MakePath(0, Key));
    std::optional<Offline::WorldContext> Island = Offline::WorldContext::Load(Offline::WorldContext::MakePath(0, Key));
};

} // namespace

JOURNEY(soak) {
    LocalNetwork::Isolate(); // The island finder broadcasts.
    for (int round = 1; round < Rounds(12); ++round) FidgetEverywhere(player, Seed() + round);
    // New play keeps meeting clothes and pictures that are then kept, so growth is measured on the same play again.
    // Replays still differ in their timing, and now and then one draws a picture for the first time: the software
    // renderer then keeps megabytes more, at one step of the seven. The heap's own swings, of tens of kilobytes either
    // way on a busy machine, need that many steps for the usual one to show.
    constexpr int Replays = 8;
    ExpectNoGrowth(player, Replays, {.GpuObjects = 2, .HeapKiB = 64}, [&] { FidgetEverywhere(player, Seed()); });
}

JOURNEY(returns) {
    // Coming back to an island played on for long: built up, with pets at pasture and music of one's own.
    Road::ReachIsland(player);
    Homestead::Settle(player);
    Road::ReturnToTitle(player);
    const Ref<GameManager> manager = GameManager::Instance();
    // What the title keeps of the island's roots: the same few every time, so that the rest is made afresh.
    std::optional<std::vector<Node*>> kept;
    ExpectNoGrowth(player, Rounds(50), {.HeapKiB = 32}, [&] {
        Road::ReachIsland(player);
        const std::vector<Node*> roots = Scene::Top().Children();
        const std::vector<Ref<Node>> island(roots.begin(), roots.end());
        Road::ReturnToTitle(player);
        player.Expect(Scene::FindAll<GameManager>(Inactive::Include) == std::vector<GameManager*>{manager.Get()},
                      "the one game manager to stay");
        if (!kept) kept = Living(island);
        player.Expect(Living(island) == *kept, "the island's systems to be gone, to be made afresh on the next visit");
    });
}

/// What `kills` interrupts: both files of the slot are being written nearly all the time.
JOURNEY(busy) {
    Road::ReachIsland(player);
    player.Step("keeping busy");
    Random::Seed(Seed());
    for (;;) {
        const Vector2 tile = Random::InsideUnitCircle() * 100.f + 128.f;
        Connections::Frontend().Send(Messages::Cheat{Concat("prop 6051 position:", int(tile.x), ",", int(tile.y))});
        Connections::Frontend().Send(Messages::SetStorageItem{"busy", Bytes(Random::Range(1, 100'000), 1)});
        player.Hold(Random::Value() < 0.5f ? KeyCode::W : KeyCode::S, 0.1);
    }
}

JOURNEY(kills) {
    // The island of one who has played for long: built up, with pets at pasture and a sheet of their own music.
    Road::ReachIsland(player);
    Homestead::Settle(player);
    const std::string id = GameManager::PlayerId;
    player.Quit();
    const SavedSlot settled;
    player.Expect(settled.Island && !settled.Island->GrazedPetList.empty() && settled.Character &&
                      settled.Character->Musics && !settled.Character->Musics->empty(),
                  "the pets and the sheet to be saved");
    const size_t pets = settled.Island->GrazedPetList.size(), sheets = settled.Character->Musics->size();

    Random::Seed(Seed());
    size_t structures = 0;
    Duration startUp{0};
    for (int round = 1; round <= Rounds(200); ++round) {
        player.Step(Concat("kill ", round, ", with ", structures, " structures saved"));
        const auto start = Clock::now();
        OtherGame game({"busy", "--seed", Concat(Seed() + round)}, Files::DataFolder());
        // Every fourth kill comes on the way to the island.
        if (round % 4 == 0) {
            std::this_thread::sleep_for(startUp * Random::Value());
        } else {
            while (!game.HasSaid("keeping busy")) std::this_thread::sleep_for(Duration(0.01));
            startUp = Clock::now() - start;
            std::this_thread::sleep_for(Duration(Random::Range(0.1f, 1.0f)));
        }
        game.Kill();

        const SavedSlot slot;
        player.Expect(slot.Character && slot.Island && slot.Character->EntityId() == id, "the slot to load");
        player.Expect(slot.Island->Artifacts.size() >= structures, "no saved structure to be lost");
        player.Expect(slot.Island->GrazedPetList.size() == pets, "the pets at pasture to be kept");
        player.Expect(slot.Character->Musics && slot.Character->Musics->size() == sheets, "the sheet to be kept");
        structures = slot.Island->Artifacts.size();
    }
    player.Expect(structures > 0, "the killed games to have saved something");

    player.Restart();
    Road::ReachIsland(player);
    player.Expect(GameManager::PlayerId == id, "to be the same character");
}

} // namespace Tarvish::Testing
