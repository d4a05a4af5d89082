// The slots on disk, and what becomes of them when files, disks or ports fail.
#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/base/WorkerPool.h"
#include "engine/io/Files.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Building.h"
#include "net/messages/world/Terrain.h"
#include "offline/ClientHost.h"
#include "offline/saves/PlayerContext.h"
#include "offline/server/CharacterCreation.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

#include <csignal>
#include <latch>
#include <sys/resource.h>
#include <sys/wait.h>

namespace Tarvish::Offline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// A gate's order for the place-th of the same few tiles of open ground, on every island of the creative island's
/// folder: the ground is the shipped island's, whatever a test has built on it since.
std::string GateAt(Testing::LocalIsland& island, size_t place) {
    // The spots are looked up once, on the first call in the process, and every later call uses
    // them without looking at its own island. That is why a place means the same tile in two
    // islands of one test. A place past the end of the list throws from at().
    static const std::vector<Point2> open = island.OpenGround(4, Point2::one, {100, 60});
    return Concat("prop 6011 position:", open.at(place).x, ",", open.at(place).y);
}

// Each call makes a new Server, so Creative().Contexts() shows what the slots' files hold at that
// moment. The Server is a temporary in most of these uses, so a test that needs a slot beyond one
// statement copies the Context out of it.
Server Creative() {
    return {Server::CreativeKey, {}};
}

fs::path SlotFile(const std::string& name) {
    return Files::DataFolder() / "offline/free" / name;
}

// Writes both files of a slot without starting a server, and returns the entity id by which
// Confirm and DeletePlayer know the slot.
std::string MakeSlot(int number) {
    WorldContext world{.PlayerSlot = number, .Path = WorldContext::MakePath(number, Server::CreativeKey)};
    PlayerContext player{.PlayerSlot = number};
    player.Initialize(PlayerContext::MakePath(number, Server::CreativeKey));
    // Save returns its error, so false means that the file was written. The character is tried
    // only if the world was saved.
    EXPECT_FALSE(world.Save() || player.Save());
    return player.EntityId();
}

TEST(Saves, SlotsAreListedInOrderAndANewOneFollowsTheLast) {
    // Slot 10 is made first, and as text "10" also sorts before "2", so only an order by number
    // gives the list expected below.
    const auto tenth = MakeSlot(10), second = MakeSlot(2);
    auto server = Creative();
    EXPECT_THAT(server.Contexts(),
                ElementsAre(Property(&Context::EntityId, second), Property(&Context::EntityId, tenth)));

    // The new slot takes the number after the highest, 11 here, and leaves gaps such as 3
    // unfilled.
    ASSERT_TRUE(server.Confirm(""));
    EXPECT_EQ(server.Contexts().back().PlayerSlot(), 11);
    // A stopping island still saves, so the check for a leftover file has to come after the stop.
    Server::EndServer();
    EXPECT_FALSE(fs::exists(SlotFile("11.world"))) << "Its character was never made";

    EXPECT_TRUE(server.DeletePlayer(second));
    EXPECT_FALSE(fs::exists(SlotFile("2.world")) || fs::exists(SlotFile("2.player")));
}

// A world whose character file is gone has a character that was never made: no name, no figure.
TEST(Saves, AWorldFoundAloneOffersItsSlotToTheCreatorAndKeepsItsIsland) {
    // Only the world is saved, with no 3.player beside it. The terrain id marks this island, so
    // that the end of the test can tell whether it was kept or made anew.
    WorldContext world{.PlayerSlot = 3, .Path = WorldContext::MakePath(3, Server::CreativeKey)};
    world.TerrainId = "pe10sn_3";
    ASSERT_FALSE(world.Save());
    auto server = Creative();
    ASSERT_THAT(server.Contexts(), SizeIs(1));
    EXPECT_THAT(server.MakeAccount().Players, IsEmpty()) << "listed under its id as a name";

    // The second Confirm follows without an EndServer. It has to take slot 3 again; adding a slot
    // 4 would make the list two long.
    for (int tries = 0; tries < 2; ++tries) {
        ASSERT_TRUE(server.Confirm(""));
        ASSERT_THAT(server.Contexts(), SizeIs(1)) << "a free slot is taken on the island that waits for its character";
    }
    const Context& slot = server.Contexts()[0];
    EXPECT_EQ(slot.PlayerSlot(), 3);
    // The region asked for differs on purpose from the waiting island's terrain. The terrain
    // checked after the stop shows that creating the character did not replace the island.
    ASSERT_EQ(CharacterCreation::Create({{"name", "Robin"}, {"region", "pe10gr_1"}}, *slot.World, *slot.Player).Kind,
              CharacterCreation::Result::Created);
    Server::EndServer();
    EXPECT_EQ(slot.World->TerrainId, "pe10sn_3");
    const auto listed = server.MakeAccount().Players;
    ASSERT_THAT(listed, SizeIs(1));
    EXPECT_EQ(listed[0].PlayerName, "Robin");
}

TEST(Saves, ADamagedFileIsReportedAndNeverOverwritten) {
    for (const auto* name : {"0.player", "0.world"}) {
        // In turn: an empty file, JSON cut off inside a key, valid JSON of the wrong kind, and a
        // well-formed object whose slot number is out of range.
        for (const auto* damage : {"", "{\"player_slot\": 0, \"appear", "[]", "{\"player_slot\": -4}"}) {
            // Writes both files afresh, which mends the damage of the round before, so each round
            // has exactly one bad file beside a good one.
            MakeSlot(0);
            ASSERT_FALSE(Files::Write(SlotFile(name), damage));

            auto server = Creative();
            // The error is expected before Contexts is first called: the files are read when the
            // Server is made.
            EXPECT_THAT(Testing::TakeErrors(), HasSubstr(name));
            EXPECT_THAT(server.Contexts(), IsEmpty());
            ASSERT_TRUE(server.Confirm(""));
            // The damaged slot is not listed, yet its number counts as taken. Were 0 given out
            // again, the new slot's save would replace a file that might still be mended by hand.
            EXPECT_EQ(server.Contexts().at(0).PlayerSlot(), 1);
            Server::EndServer();
            EXPECT_EQ(Files::Read(SlotFile(name)), damage);
        }
    }
}

TEST(Saves, AFailedDeletionKeepsTheSlot) {
    const auto id = MakeSlot(0);
    auto server = Creative();
    // A folder with something in it cannot be removed as a file can, so the deletion fails even
    // for a user whom file permissions would not stop. The server listed the slot before this,
    // while both files were still whole.
    fs::remove(SlotFile("0.player"));
    fs::create_directories(SlotFile("0.player") / "in the way");
    EXPECT_FALSE(server.DeletePlayer(id));
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("0.player"));
    EXPECT_THAT(server.Contexts(), SizeIs(1));
}

TEST(Saves, AFailedStartIsUndone) {
    auto server = Creative();
    {
        // Holds the gateway's port until the block ends; its destruction frees the port for the
        // second Confirm.
        const TcpListener squatter({"0.0.0.0", Gateway::DefaultPort}, 1);
        EXPECT_FALSE(server.Confirm(""));
        // Another program's doing, which the player is told of by its port: no error of ours.
        EXPECT_EQ(Testing::TakeErrors(), "");
        EXPECT_EQ(Server::TakenPort(), Gateway::DefaultPort);
        EXPECT_FALSE(Server::IsRunning());
        // The slot that Confirm would have added is gone again, so a failed start leaves no empty
        // entry in the list.
        EXPECT_THAT(server.Contexts(), IsEmpty());
    }
    // The same Server tries again, which shows that the failure left nothing behind that blocks a
    // start. Success also clears the port remembered as taken.
    EXPECT_TRUE(server.Confirm(""));
    EXPECT_EQ(Server::TakenPort(), std::nullopt);
    Server::EndServer();
}

TEST(Saves, ARecordedWorldStaysAsItWasRecorded) {
    MakeSlot(0);
    // Saving with true is what marks the world as recorded. The bytes are read only after this, so
    // the comparison at the end includes the mark.
    ASSERT_FALSE(Creative().Contexts().at(0).World->Save(true));
    const auto recorded = Files::Read(SlotFile("0.world"));
    {
        Testing::LocalIsland island;
        // In an ordinary slot this gate would be in the file once the island has stopped. Here the
        // file must stay the same to the byte.
        island.EnterAsHost().Command(GateAt(island, 0));
    }
    EXPECT_EQ(Files::Read(SlotFile("0.world")), recorded);
}

// Acts as a full disk by capping the size of any file this process writes at 200 bytes, for as
// long as the object lives. A write beyond the cap fails with EFBIG, provided that SIGXFSZ is
// ignored, since by default that signal ends the process. The cap holds for all threads, so it
// reaches the save thread too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit is lowered. A process without privileges may raise it again up to
        // the hard limit, but could never raise a lowered hard limit.
        const rlimit full{200, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns; the other way round, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual;
    // A member's initializer runs before the constructor's body, so the signal is already ignored
    // when the limit drops.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// Hears what the server tells the player about its saves.
class SaveListener final : public ClientHost {
public:
    SaveListener() { Install(this); }
    ~SaveListener() override { Install(nullptr); }

    void SaveFailed(const fs::path& folder, std::error_code error, double retrySeconds) override {
        // Only the folder's last name is kept, so the expected text does not depend on where the
        // data folder lies. The error is kept apart, to be compared by its code and not its
        // wording.
        Told.push_back(Concat("failed in ", folder.filename().string(), ", again in ", retrySeconds, " s"));
        Errors.push_back(error);
    }
    void SaveRecovered() override { Told.push_back("recovered"); }

    std::vector<std::string> Told;
    std::vector<std::error_code> Errors;
};

TEST(Saves, AFullDiskLeavesTheLastSaveUntilThereIsRoomAgainAndThePlayerIsToldOnce) {
    // Declared before the island and so destroyed after it: the listener is still installed while
    // the island stops and saves.
    const SaveListener player;
    Testing::LocalIsland island;
    auto host = island.EnterAsHost();
    // This gate is saved while there is room, and gives the file the one structure that it must
    // still hold after the failures.
    host.Command(GateAt(island, 0));
    island.AwaitSaves();
    {
        const FullDisk full;
        host.Command(GateAt(island, 1));
        island.AwaitSaves();
        host.Command(GateAt(island, 2));
        // Moves the clock past the retry delay, so a second attempt is made under the same limit
        // and fails as well. The player must not be told of that one.
        Time::Advance(GameServer::SaveRetryDelay + 1);
        island.AwaitSaves();
    }
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("Cannot save"));
    EXPECT_THAT(Creative().Contexts().at(0).World->Artifacts, SizeIs(1));
    EXPECT_THAT(player.Told, ElementsAre("failed in free, again in 10 s"));
    // EFBIG comes from the size limit; a disk that is really full would give another code.
    EXPECT_EQ(player.Errors.at(0), std::errc::file_too_large);

    // Nothing changes on the island here. The retry alone has to bring gates 1 and 2 into the
    // file, which makes three with the first.
    Time::Advance(GameServer::SaveRetryDelay + 1);
    island.AwaitSaves();
    EXPECT_THAT(Creative().Contexts().at(0).World->Artifacts, SizeIs(3));
    EXPECT_THAT(player.Told, ElementsAre("failed in free, again in 10 s", "recovered"));
}

// A built-up island's first save copies it a part a frame; what changes meanwhile, copied or not yet, is saved as it
// stands, and the quitting host's last change is saved even before the copy is whole.
TEST(Saves, ABuiltUpIslandIsCopiedInPartsAndSavedWhole) {
    // Enough structures that the copy is still unfinished after the two Process calls below; a
    // small island would be whole too early for the test to mean anything.
    constexpr int Structures = 1500;
    {
        WorldContext world{.PlayerSlot = 0, .Path = WorldContext::MakePath(0, Server::CreativeKey)};
        for (int index = 0; index < Structures; ++index) {
            const std::string id = Concat("built-", index);
            world.Artifacts[id] = {.EntityId = id, .EntityType = 6010, .Tile = {index % 100, index / 100}};
        }
        ASSERT_FALSE(world.Save());
    }
    // Keeps the order of the container, so the comparisons below check the order of the structures
    // as well as which ones there are.
    const auto ids = [](const auto& structures) {
        std::vector<std::string> all;
        for (const auto& [id, structure] : structures) all.push_back(id);
        return all;
    };
    // Reads the file anew at each call.
    const auto saved = [&] { return ids(Creative().Contexts().at(0).World->Artifacts); };
    {
        Testing::LocalIsland island;
        auto host = island.EnterAsHost();
        // Lets any save caused by entering finish first, so that the unsaved changes seen below
        // come from the removal.
        island.AwaitSaves();
        host.Send(Messages::DestructArtifact{"built-3"});
        island.Process();
        island.Process();
        EXPECT_TRUE(island.Game.HasUnsavedChanges()) << "Not yet whole after a part";
        // One already copied, one not yet.
        host.Send(Messages::DestructArtifact{"built-1"});
        host.Send(Messages::DestructArtifact{"built-1400"});
        island.AwaitSaves();
        // 1500 less built-3, built-1 and built-1400 leaves 1497.
        EXPECT_EQ(saved().size(), Structures - 3);
        EXPECT_EQ(saved(), ids(island.Island().Artifacts));

        // A change after the copy is whole, which has to reach the file as an addition to it.
        host.Command(GateAt(island, 3));
        island.AwaitSaves();
        EXPECT_EQ(saved(), ids(island.Island().Artifacts));
    }
    {
        Testing::LocalIsland island;
        island.EnterAsHost().Send(Messages::DestructArtifact{"built-5"});
        // Handles the message, but one frame is too few for a whole copy, so the island stops with
        // its copy unfinished.
        island.Process();
    }
    // 1497 after the three removals, 1498 with the gate, and 1497 again without built-5.
    EXPECT_EQ(saved().size(), Structures - 3) << "The host's last change, saved as the island stops";
}

// A campfire saved before fires were given their flames burns when its island loads, as a new one does; a torch, whose
// flame is its model's own, and a fence stay as they were saved, and the file keeps what an older game reads.
TEST(Saves, ACampfireSavedUnlitBurnsWhenItsIslandLoads) {
    // Leaves Display.Effect unset, as in a save from before fires had one.
    const auto structure = [](std::string id, uint16_t type, std::string look, Point2 tile) {
        return Messages::AppearArtifact{
            .EntityId = id, .EntityType = type, .Tile = tile, .Display = {.EntityId = id, .Parts = {{"common", look}}}};
    };
    WorldContext world{.PlayerSlot = 0, .Path = WorldContext::MakePath(0, Server::CreativeKey)};
    world.Artifacts["fire"] = structure("fire", 6030, "campfire_burning", {50, 66});
    world.Artifacts["torch"] = structure("torch", 6054, "torch_stand_burning", {54, 66});
    world.Artifacts["fence"] = structure("fence", 6010, "fence_wood", {58, 66});
    ASSERT_FALSE(world.Save());

    Testing::LocalIsland island;
    auto host = island.EnterAsHost();
    // At 16 tiles to a chunk, the tiles (50, 66), (54, 66) and (58, 66) all lie in chunk (3, 4),
    // so a single request brings all three structures.
    std::map<std::string, Messages::ArtifactDisplay> sent;
    for (const auto& artifact : host.Ask(Messages::SetChunk{{3, 4}}).All<Messages::AppearArtifact>())
        sent[artifact.EntityId] = artifact.Display;
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_THAT(sent.at("fire").Effect, Optional(std::string("fire")));
    EXPECT_EQ(sent.at("fire").Parts.at("common"), "campfire_burning");
    EXPECT_FALSE(sent.at("torch").Effect);
    EXPECT_FALSE(sent.at("fence").Effect);

    // A save follows a change, so a gate is built to have the loaded structures written back.
    host.Command(GateAt(island, 0));
    island.AwaitSaves();
    const auto saved = WorldContext::Load(island.Island().Path).value().Artifacts;
    EXPECT_THAT(saved.at("fire").Display.Effect, Optional(std::string("fire")));
    // Comparing the written JSON covers every field that a save holds, not just the effect.
    EXPECT_EQ(Json::Write(saved.at("torch")), Json::Write(world.Artifacts.at("torch")));
    EXPECT_EQ(Json::Write(saved.at("fence")), Json::Write(world.Artifacts.at("fence")));
}

// Its main use is under ThreadSanitizer: the save thread runs beside frames that change all that it writes.
TEST(Saves, PlayGoesOnWhileTheyAreWritten) {
    constexpr int Rounds = 40;
    {
        Testing::LocalIsland island;
        auto host = island.EnterAsHost();
        auto visitor = island.EnterAsVisitor();
        const auto houses = island.OpenGround(Rounds, {2, 2});
        // The trees' ground is looked for from two rows below the last house, as houses are two
        // tiles deep, to keep trees and houses apart.
        const auto trees = island.OpenGround(Rounds, Point2::one, {0, houses.back().y + 2});
        for (int round = 0; round < Rounds; ++round) {
            host.Send(Messages::Cheat{"it hat_straw 1"});
            visitor.Command(Concat("natural ", trees[round].x, " ", trees[round].y, " 10001"));
            visitor.Command(Concat("prop 6001 size:2,2 wall:wood position:", houses[round].x, ",", houses[round].y));
            // A visitor's changes keep a pace.
            Time::Advance(1);
            // Every odd round takes down the island's oldest structure, so 20 of the 40 houses go
            // while others are being built and saved.
            if (round % 2 == 1) host.Ask(Messages::DestructArtifact{island.Island().Artifacts.front().first});
            Testing::RunFrames();
        }
    }
    const Context slot = Creative().Contexts().at(0);
    EXPECT_THAT(slot.World->Artifacts, SizeIs(Rounds / 2));
    // Each house has its walls as add-ons, and these have to leave the save together with their
    // house.
    EXPECT_THAT(slot.World->ArtifactAddOns, SizeIs(Rounds / 2));
    EXPECT_THAT(slot.World->AddedNatural, SizeIs(Rounds));
    // The one item that a new character holds, and a hat from each round; the hats do not stack.
    EXPECT_THAT(slot.Player->InventoryItems, SizeIs(1 + Rounds));
}

TEST(Saves, WhatTheHostSentJustBeforeQuittingIsKept) {
    {
        Testing::LocalIsland island;
        auto host = island.EnterAsHost();
        // Send does not wait for the message to be handled, and no frame is run afterwards.
        // Stopping the island has to deal with both messages before its last save.
        host.Send(Messages::Cheat{GateAt(island, 0)});
        host.Send(Messages::Cheat{"it hat_straw 1"});
    }
    const Context slot = Creative().Contexts().at(0);
    EXPECT_THAT(slot.World->Artifacts, SizeIs(1));
    EXPECT_THAT(slot.Player->InventoryItems, SizeIs(2));
}

TEST(Saves, ReinsKeepTheirPet) {
    {
        Testing::LocalIsland island;
        island.EnterAsHost().Send(Messages::Cheat{"it reins_reedrunner 1"});
    }
    const Context slot = Creative().Contexts().at(0);
    const auto& items = slot.Player->InventoryItems;
    const auto reins = std::ranges::find(items, "reins_reedrunner", &Messages::Item::Prototype);
    ASSERT_NE(reins, items.end());
    // Both the kind of the item's extension and the pet in it are checked before use, so a lost
    // pet fails the test and does not crash it.
    const auto* held = reins->Ext.As<Messages::Reins>();
    ASSERT_TRUE(held && held->Pet);
    // The pet carries the id of its reins, and this tie has to survive the save.
    EXPECT_EQ(held->Pet->EntityId, reins->Id);
    EXPECT_EQ(held->Pet->EntityType, 3002);
}

// The copy that the save thread writes is made only when the island first changes: it must then hold what stood before.
TEST(Saves, AChangeToALoadedIslandKeepsWhatStoodBefore) {
    std::vector<std::string> before;
    {
        Testing::LocalIsland island;
        auto host = island.EnterAsHost();
        for (const int place : {0, 1, 2}) host.Command(GateAt(island, place));
        for (const auto& [id, artifact] : island.Island().Artifacts) before.push_back(id);
    }
    ASSERT_THAT(before, SizeIs(3));
    std::string added;
    {
        Testing::LocalIsland island;
        auto host = island.EnterAsHost();
        ASSERT_THAT(island.Island().Artifacts, SizeIs(3));
        // The first change to the loaded island, and so the moment at which its copy is made. It
        // removes the middle gate, so a copy that held only what changed would lack the first and
        // the last.
        host.Ask(Messages::DestructArtifact{before[1]});
        host.Command(GateAt(island, 3));
        // New structures go to the end of the list, so the last one is the gate just built.
        added = island.Island().Artifacts.back().first;
    }
    const Context slot = Creative().Contexts().at(0);
    std::vector<std::string> saved;
    for (const auto& [id, artifact] : slot.World->Artifacts) saved.push_back(id);
    EXPECT_THAT(saved, ElementsAre(before[0], before[2], added));
}

TEST(Saves, AnOldListDoesNotUndoWhatAnotherGameSaved) {
    const auto id = MakeSlot(0);
    // An hour back, so that the other game's save gets a later time however coarsely the file
    // system keeps it. It is done before the listing, which thus sees the old time.
    for (const auto* name : {"0.player", "0.world"})
        fs::last_write_time(SlotFile(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto listedEarlier = Creative();
    {
        Testing::LocalIsland island;
        island.EnterAsHost().Command(GateAt(island, 0));
    }

    // Confirm has to read the slot again. Started from the old list, the island would have no
    // gate, and its own save could then wipe the gate from the file.
    ASSERT_TRUE(listedEarlier.Confirm(id));
    Server::EndServer();
    EXPECT_THAT(listedEarlier.Contexts().at(0).World->Artifacts, SizeIs(1));
}

TEST(Saves, AWorldReadAheadIsTakenUnlessItsFileWasWrittenSince) {
    MakeSlot(0);
    const fs::path path = WorldContext::MakePath(0, Server::CreativeKey);
    // Replaces the world's file with one of another terrain. With keepTime it also puts back the
    // old time of writing, so that the time does not betray the change.
    const auto rewrite = [&](const char* terrain, bool keepTime) {
        const auto written = fs::last_write_time(path);
        WorldContext world{.PlayerSlot = 0, .TerrainId = terrain, .Path = path};
        ASSERT_FALSE(world.Save());
        if (keepTime) fs::last_write_time(path, written);
    };
    const auto readAhead = [&] {
        WorldContext::ReadAhead(path);
        // Jobs start in order, so once every thread of the pool is in one of these, the reading is done.
        const int threads = WorkerPool::Shared().ThreadCount();
        // Each job waits here until as many jobs as there are threads have arrived, so no thread
        // can take two of them.
        std::latch all(threads);
        std::vector<std::future<void>> holds;
        for (int thread = 0; thread < threads; ++thread)
            holds.push_back(WorkerPool::Shared().Run([&all] { all.arrive_and_wait(); }));
        // The jobs use the latch by reference, so all must be done before it goes out of scope.
        for (auto& hold : holds) hold.wait();
    };
    readAhead();
    rewrite("changed unseen", true);
    // The slot was made without a terrain, so an empty value can only come from the copy read
    // ahead; the file itself now says otherwise.
    EXPECT_EQ(WorldContext::Load(path)->TerrainId, std::nullopt) << "What was read ahead";

    readAhead();
    rewrite("changed", false);
    EXPECT_EQ(WorldContext::Load(path)->TerrainId, "changed");

    readAhead();
    WorldContext::DropReadAheads();
    // The time is kept once more, so only the dropping can be the reason that the file is read. A
    // copy that had survived would give "changed".
    rewrite("changed again", true);
    EXPECT_EQ(WorldContext::Load(path)->TerrainId, "changed again");
}

TEST(Saves, AKilledProcessLeavesASlotThatLoads) {
    const auto id = MakeSlot(0);
    const Context slot = Creative().Contexts().at(0);
    // Puts 5000 bytes into each file, which makes a save longer and a kill in the middle of one
    // likelier.
    slot.World->Garden = slot.Player->Storage["bulk"] = Bytes(5'000);
    const auto save = [&] { return !slot.World->Save() && !slot.Player->Save(); };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save());
    const auto oneSave = std::chrono::steady_clock::now() - start;

    constexpr int Rounds = 30;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves over and over until killed. The loop ends by itself only if a save fails, and
            // _exit then leaves without running the test program's own cleanup in the child.
            while (save()) {
            }
            _exit(1);
        }
        // Spreads the kills from the start to almost three saves' time: round 0 waits for nothing,
        // round 10 for one save's time, round 29 for 2.9.
        std::this_thread::sleep_for(oneSave * 3 * round / Rounds);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing is still writing when the slot is read.
        waitpid(child, nullptr, 0);
        // A half-written file would count as damaged and drop the slot from the list, so finding
        // it with its id shows that both files were whole.
        ASSERT_THAT(Creative().Contexts(), ElementsAre(Property(&Context::EntityId, id)));
    }
}

} // namespace
} // namespace Tarvish::Offline
