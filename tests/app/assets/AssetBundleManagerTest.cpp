/*
 * Drives the asset bundle manager from index to loaded asset, against files baked into a sandbox
 * and against a small local web server. The manager first takes an index, either built from the
 * content or fetched, and then answers asset requests through callbacks while frames run, so the
 * tests wait with RunUntil. Saved indexes and bundles stay on disk when the manager is destroyed;
 * restarts and request counts show what was reused and what was fetched again. The slowest tests
 * hold answers back to measure the time bounds.
 */
#include "app/assets/AssetBundleManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleInfo.h"
#include "app/assets/BundleCache.h"
#include "app/assets/BundleLibrary.h"
#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "core/web/Http.h"
#include "engine/app/Handset.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/render/model/Model.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

namespace Tarvish {
namespace {

using Status = AssetBundleManager::Status;
using testing::ElementsAre;
using Testing::RunUntil;

// Each call writes to the same path, so ZIP_TRUNCATE throws away the previous archive. The last 0
// given to zip_source_buffer leaves the bytes with the caller: libzip reads them in zip_close, so
// the map must live until then. The map needs at least one entry, since libzip leaves no file
// behind for an empty archive.
std::string Zip(const std::map<std::string, std::string>& files) {
    const std::filesystem::path path = Testing::Sandbox::Current().Folder / "bundle.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return *Files::Read(path);
}

TEST(AssetBundleNames, FoldTheFoldersIntoTheNameAndPutTheChecksumBeforeTheSuffix) {
    EXPECT_EQ(AssetBundleItemInfo::GetUniqueName("UI\\Icons/Sword.PNG"), "ui$icons$sword.png.bundle");
    EXPECT_EQ(AssetBundleItemInfo::GetUniqueName("Water/River/River.prefab"), "water$river$river.prefab.bundle");
    // The last part goes together with its own extension: "c.png" is dropped and "a$b" gets the
    // suffix back.
    EXPECT_EQ(AssetBundleItemInfo::GetParentName("a$b$c.png.bundle"), "a$b.bundle");
    EXPECT_EQ(AssetBundleItemInfo::GetCrcName("water$river.bundle", "1a2b", "http://host/"),
              "http://host/water$river.1a2b.bundle");
    EXPECT_EQ(AssetBundleItemInfo::GetCrcName("a.b", "9", ""), "a.b.9") << "too short for the suffix";
}

/// A bundle server that takes every connection and never answers, so that each download stays open until it is let go.
class SilentServer {
public:
    // Port 0 lets the system choose a free port, which getsockname reads back after the bind. The
    // socket does not block, so the accept loop ends when no connection is waiting.
    SilentServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        // The backlog has room for all 32 connections of the test below, even before Accepted
        // takes them.
        EXPECT_EQ(listen(_socket, 128), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    // The destructor closes the descriptors, so a copy would close them a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() {
        for (const int connection : _connections) close(connection);
        close(_socket);
    }

    std::string Url() const { return Concat("http://127.0.0.1:", _port, "/"); }
    /// Every connection taken so far, including those hung up.
    int Accepted() {
        // Takes whatever is waiting until accept gives -1. Connections already hung up are added
        // in, so the count never falls.
        for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) _connections.push_back(connection);
        return static_cast<int>(_connections.size()) + _hungUp;
    }
    // Needs a connection that Accepted has already taken, because the list must not be empty here.
    void HangUpOne() {
        close(_connections.back());
        _connections.pop_back();
        ++_hungUp;
    }

private:
    int _socket;
    int _port = 0;
    int _hungUp = 0;
    std::vector<int> _connections;
};

class AssetBundles : public testing::Test, public Owner {
protected:
    static AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        // The optional tells "not answered yet" from "answered with null". A timeout fails the
        // test and also gives null, so a caller that must have the asset checks the result or
        // dereferences it.
        std::optional<std::shared_ptr<T>> answer;
        Manager().RequestAsset<T>(path, {this, [&](std::shared_ptr<T> asset) { answer = asset; }});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }
};

struct Lure {
    int Depth = 0;
    FIELDS(Depth)
};

TEST_F(AssetBundles, TheBuiltInIndexFindsAnyBakedFileWhateverItsCaseAndExtension) {
    Testing::WriteContent("Props/Buoy.v2.xml", R"(<Node><Node name="Flag"/></Node>)");
    Testing::WriteContent("Props/Buoy.v2.json", R"({"Depth": 4})");
    // Nothing can be found before Initialize, even though the files are already there.
    EXPECT_FALSE(Load<Prefab>("Props/Buoy.v2.prefab"));
    Manager().Initialize();

    // The path differs from the baked file in separator, case and extension: a prefab is asked for
    // and an .xml file answers.
    EXPECT_TRUE(Load<Prefab>("props\\BUOY.v2.prefab")->Instantiate()->Find("Flag"));
    EXPECT_EQ(Load<Lure>("Props/Buoy.v2.asset")->Depth, 4);
    EXPECT_THAT(Load<TextAsset>("Props/Buoy.v2.xml")->Bytes, testing::StartsWith("<Node>"));
    EXPECT_TRUE(Load<Model>("Models/PC/Male/Body/m_body_nothing.FBX"));
    // A path that no bundle holds is content that was never made: it is said, once.
    EXPECT_FALSE(Load<Prefab>("Props/Missing.prefab"));
    EXPECT_EQ(Testing::TakeErrors(), "No asset at Props/Missing.prefab\n");
    EXPECT_FALSE(Load<Prefab>("Props/Missing.prefab"));
    EXPECT_EQ(Testing::TakeErrors(), "");
}

TEST_F(AssetBundles, TheIndexMadeAheadIsTakenUnlessTheContentChangedSince) {
    Testing::WriteContent("Props/Buoy.xml", R"(<Node><Node name="Flag"/></Node>)");
    AssetBundleInfoHolder::ReadAhead();
    const AssetBundleInfoHolder ahead = AssetBundleInfoHolder::OfContent();
    const AssetBundleInfoHolder now = AssetBundleInfoHolder::OfContent();
    // Compared as JSON text, which covers all written fields at once.
    EXPECT_EQ(Json::Write(ahead), Json::Write(now));

    AssetBundleInfoHolder::ReadAhead();
    // The read ahead has to end before the anchor is written. Otherwise it might list the new file
    // itself, and the test would not show that a stale index is noticed.
    Testing::FinishQueuedJobs();
    Testing::WriteContent("Props/Anchor.xml", R"(<Node><Node name="Chain"/></Node>)");
    Manager().Initialize();
    EXPECT_TRUE(Load<Prefab>("Props/Buoy.prefab")->Instantiate()->Find("Flag"));
    EXPECT_TRUE(Load<Prefab>("Props/Anchor.prefab")->Instantiate()->Find("Chain"));
}

/// A content server whose boat extends a hull from another bundle, and whose wreck depends on a broken one.
class DownloadedBundles : public AssetBundles {
protected:
    void SetUp() override {
        // Ships and hulls depend on each other, so loading has to cope with a cycle, and
        // "unknown.bundle" has no entry in the file list. "lost.txt.bundle" is an item that no
        // listed file holds. The priorities 501 and 900 make prerequisites, while 500 does not.
        const AssetBundleInfoHolder index{
            .PreloadCrc = "0",
            .ItemList = {{"ships$boat.prefab.bundle", true}, {"wreck.txt.bundle"}, {"lost.txt.bundle"}},
            .FileList = {{.Name = "ships.bundle",
                          .Crc = "1",
                          .Size = 600'000,
                          .Dependencies = {"hulls.bundle", "unknown.bundle"},
                          .Priority = 501},
                         {.Name = "hulls.bundle",
                          .Crc = "2",
                          .Size = 500'000,
                          .Dependencies = {"ships.bundle"},
                          .Priority = 900},
                         {.Name = "wreck.txt.bundle", .Crc = "3", .Dependencies = {"broken.bundle"}},
                         {.Name = "broken.bundle", .Crc = "4", .Priority = 500}}};
        // The checksums are part of the addresses: "ships.bundle" with the checksum "1" is asked
        // for as "/ships.1.bundle". An answer has to follow any change to the index above.
        Server.Answer("/index.json", Json::Write(index));
        Server.Answer("/preload.0.bundle", Zip({{"preloaded.txt", "yes"}}));
        Server.Answer("/ships.1.bundle", Zip({{"ships/Boat.xml", R"(<Node extends="hulls/plain"/>)"}}));
        Server.Answer("/hulls.2.bundle", Zip({{"hulls/plain.xml", R"(<Node><Node name="Keel"/></Node>)"}}));
        Server.Answer("/wreck.txt.3.bundle", Zip({{"wreck.txt", "timber"}}));
        // The download itself succeeds; it is the opening of the archive that fails.
        Server.Answer("/broken.4.bundle", "not an archive");
    }

    // Returns once the start has ended either way. This rests on the order of the enum, where
    // Failed does not come before Ready, so the caller must check which of the two it got.
    Status Start() {
        Manager().InfoHolderName.clear();
        Manager().Initialize(Server.Url("/index.json"), Server.Url("/"));
        EXPECT_TRUE(RunUntil([] { return Manager().CurrentStatus() >= Status::Ready; }));
        return Manager().CurrentStatus();
    }

    Status Restart() {
        // Destroyed at once rather than at the end of a frame, so that Start gets a new manager.
        // The files on disk stay, as they would when the game is started again.
        Manager().GetNode()->DestroyNow();
        return Start();
    }

    // Counts requests as the server saw them, so retries and failed answers are included.
    int Downloads(std::string_view path) const {
        return static_cast<int>(std::ranges::count(Server.Requests(), path, &Testing::WebServer::Request::Path));
    }

    Testing::WebServer Server;
};

TEST_F(DownloadedBundles, AnAssetLoadsWithItsDependenciesAndConcurrentRequestsShareTheLoad) {
    ASSERT_EQ(Start(), Status::Ready);
    EXPECT_EQ(Content::Read("preloaded.txt"), "yes");
    // The index lists the item, but without a file to hold it the manager does not count it as
    // present.
    EXPECT_FALSE(Manager().Contains("lost.txt"));
    std::shared_ptr<Prefab> first;
    // This request is still open when Load asks for the same asset in another case; both must end
    // with the same pointer.
    Manager().RequestAsset<Prefab>("Ships/Boat.prefab", {this, [&](auto boat) { first = boat; }});
    const auto second = Load<Prefab>("ships/boat.prefab");
    ASSERT_TRUE(second);
    EXPECT_EQ(first, second);
    // The keel is defined in the hulls bundle, so finding it proves that the dependency was there
    // when the boat was read.
    EXPECT_TRUE(second->Instantiate()->Find("Keel"));

    ASSERT_EQ(Restart(), Status::Ready);
    // A restart does not open cached bundles by itself: the hull appears again when the boat is
    // asked for, and the counts of 1 below show that it came from disk.
    EXPECT_FALSE(Content::Exists("hulls/plain.xml"));
    EXPECT_TRUE(Load<Prefab>("ships/boat.prefab"));
    for (const char* path : {"/index.json", "/ships.1.bundle", "/hulls.2.bundle"})
        EXPECT_EQ(Downloads(path), 1) << path;
}

TEST_F(DownloadedBundles, ABrokenBundleIsTriedTwiceAndGivesNone) {
    Start();
    EXPECT_FALSE(Load<TextAsset>("wreck.txt"));
    EXPECT_EQ(Downloads("/broken.4.bundle"), 2);
    // The failure is not remembered, so the next request fetches the file again and the wreck
    // loads.
    Server.Answer("/broken.4.bundle", Zip({{"mended.txt", ""}}));
    EXPECT_EQ(Load<TextAsset>("wreck.txt")->Bytes, "timber");

    const BundleCache::Version hostile{"http://host/x", "../.."};
    // One entry that climbs out of its folder makes Store refuse the whole archive, although the
    // other entry is fine.
    EXPECT_FALSE(BundleCache::Store(hostile, Zip({{"fine.txt", ""}, {"../../escaped.txt", ""}})));
    EXPECT_FALSE(AppData::ReadAllBytes("escaped.txt"));
}

TEST_F(DownloadedBundles, ADamagedSavedIndexIsFetchedAgain) {
    Start();
    const auto saved = AppData::GetFiles("BundleIndex");
    ASSERT_EQ(saved.size(), 1u);
    // The JSON is cut short, so it cannot be parsed. The first restart fetches the index anew and
    // saves it, and the second reads the saved one: two downloads with the one from Start.
    ASSERT_TRUE(AppData::WriteAllBytes(saved[0].native(), R"({"ItemList": [)"));
    EXPECT_EQ(Restart(), Status::Ready);
    EXPECT_EQ(Restart(), Status::Ready);
    EXPECT_EQ(Downloads("/index.json"), 2);

    // With no saved index to fall back on, an error from the server fails the start.
    AppData::DeleteFolder("BundleIndex");
    Server.Answer("/index.json", "", 500);
    EXPECT_EQ(Restart(), Status::Failed);
}

TEST_F(DownloadedBundles, AMissingPrecachedAssetEndsInTheErrorStateWhichARetryLeaves) {
    Start();
    // The downloaded index has none of the precached assets, so this fails at once.
    Manager().PrecacheAssets();
    EXPECT_EQ(Manager().CurrentStatus(), Status::Failed);
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("Precache Asset is invalid : Water/Lake/Lake.prefab"));

    // The content that ships has all of them.
    Manager().InfoHolderName = "content";
    Manager().Initialize();
    Manager().PrecacheAssets();
    Testing::RunFrames(2);
    EXPECT_TRUE(Manager().CurrentStatus() == Status::Ready && Manager().IsPrecachedAssetsReady());
    EXPECT_TRUE(Manager().GetPlayerClip(false));
    EXPECT_TRUE(Manager().GetPrecachedAsset<Prefab>("water/lake/lake.prefab"));
    // The high-quality variant has a path of its own and is not among the precached assets.
    EXPECT_FALSE(Manager().GetPrecachedAsset<Prefab>(AssetBundleManager::GetHqAssetPath("Water/Lake/Lake.prefab")));
}

TEST_F(DownloadedBundles, AReconnectAnswersPendingRequestsAndAResetDropsThem) {
    Start();
    std::vector<bool> answers;
    const auto request = [&] {
        Manager().RequestAsset<Prefab>("ships/boat.prefab", {this, [&](auto boat) { answers.push_back(bool(boat)); }});
    };
    // The order matters: ClearRequests answers the first request with null, and the second is
    // still pending when the reset drops it. That leaves a single false in the answers, even after
    // the later start and load.
    request();
    Manager().ClearRequests();
    request();
    Testing::RunFrames();
    GameManager::Reset.Raise();
    EXPECT_EQ(Manager().CurrentStatus(), Status::Cached);
    GameManager::Reset.Raise();
    EXPECT_EQ(Manager().CurrentStatus(), Status::None) << "only a ready index is kept for the next start";

    ASSERT_EQ(Start(), Status::Ready);
    EXPECT_TRUE(Load<Prefab>("ships/boat.prefab"));
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(DownloadedBundles, DownloadsAheadByPriorityAndStopsAtAFailure) {
    Start();
    std::vector<std::string> heard;
    AssetBundleManager::DownloadCallbacks callbacks{
        .Progress = {this, [&](int position, int,
                               const std::string& name) { heard.push_back(std::to_string(position) + name); }},
        .Complete = {this, [&](bool success) { heard.emplace_back(success ? "done" : "failed"); }},
        .Filter = {this, [](int megabytes, int files) { EXPECT_EQ(std::pair(megabytes, files), std::pair(2, 2)); }}};
    Manager().StartPrerequisiteLoading(callbacks);
    // Two files and the completion make three entries.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    // Loading ahead stores the bundles without opening them, so their files are not yet content.
    EXPECT_FALSE(Content::Exists("ships/Boat.xml"));

    // The filter expects the totals of the prerequisites, which do not hold for the next run.
    callbacks.Filter = {};
    Manager().StartBackgroundDownloading(callbacks);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 5; }));
    // The second run goes on at position 3, because two files are already there. It ends at the
    // broken file, so the wreck is never reached.
    EXPECT_THAT(heard, ElementsAre("1ships.bundle", "2hulls.bundle", "done", "3broken.bundle", "failed"));
}

TEST_F(DownloadedBundles, OnTheCarriersDataTheBackgroundRunFetchesOnlyThePrerequisitesAndSucceeds) {
    struct OnCarrier : Handset {
        bool IsOnMobileData() const override { return true; }
    };
    Handset::Install(std::make_unique<OnCarrier>());
    Start();
    std::vector<std::string> heard;
    Manager().StartBackgroundDownloading(
        {.Progress = {this, [&](int position, int,
                                const std::string& name) { heard.push_back(std::to_string(position) + name); }},
         .Complete = {this, [&](bool success) { heard.emplace_back(success ? "done" : "failed"); }}});
    const bool ended = RunUntil([&] { return !heard.empty() && heard.back() == "done"; });
    // Taken out before the assertion, which leaves the test when it fails and would keep the
    // handset installed for later tests.
    Handset::Install(nullptr);
    ASSERT_TRUE(ended);
    // The broken file is not a prerequisite, so it is skipped rather than failing the run.
    EXPECT_THAT(heard, ElementsAre("1hulls.bundle", "2ships.bundle", "3broken.bundle", "4wreck.txt.bundle", "done"));
    EXPECT_EQ(Downloads("/hulls.2.bundle"), 1);
    EXPECT_EQ(Downloads("/broken.4.bundle"), 0);
    EXPECT_EQ(Downloads("/wreck.txt.3.bundle"), 0);
}

// A slow content server is asked for no more than 31 bundle files at a time; the next starts when one has ended.
TEST_F(AssetBundles, AtMostThirtyOneBundlesDownloadAtOnce) {
    // One more than may download at once, so exactly one file has to wait.
    constexpr int FileCount = 32;
    SilentServer bundles;
    AssetBundleInfoHolder index;
    for (int file = 0; file < FileCount; ++file)
        index.FileList.push_back({.Name = Concat("part", file, ".bundle"), .Crc = std::to_string(file)});
    BundleLibrary library(index, bundles.Url());
    // The file beyond the limit gets the same Wait as the others; it is queued, not refused.
    for (const auto& file : library.Files())
        EXPECT_EQ(library.TryLoadBundleFile(file), BundleLibrary::LoadStatus::Wait);

    ASSERT_TRUE(RunUntil([&] { return bundles.Accepted() == FileCount - 1; }));
    // Gives a connection too many the time to show itself, since the count of 31 alone would also
    // be reached on the way to 32.
    Testing::RunFrames(30);
    EXPECT_EQ(bundles.Accepted(), FileCount - 1);
    // Closing the connection ends that download. Accepted still counts it, so the next connection
    // brings the total from 31 to 32.
    bundles.HangUpOne();
    EXPECT_TRUE(RunUntil([&] { return bundles.Accepted() == FileCount; }));
}

// A content server that holds back the index or the preload bundle, which the title waits for, fails the start within
// the bound of a server's small answers, and a later try, once it answers, is ready; a bundle file's own bound grows
// with its size.
TEST_F(DownloadedBundles, AnIndexOrPreloadThatNeverComesFailsWithinItsBound) {
    const auto failsInTime = [&](const std::string& held) {
        Server.Hold(held);
        const auto startedAt = std::chrono::steady_clock::now();
        EXPECT_EQ(Restart(), Status::Failed) << held;
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - startedAt;
        // The 4 seconds allow for the work around the request, such as the restart and the frames.
        EXPECT_LT(waited.count(), Http::Answers::TotalSeconds + 4) << held;
        Server.Release(held);
    };
    failsInTime("/index.json");
    ASSERT_EQ(Restart(), Status::Ready);
    // The start before this has cached the preload bundle, so without the deletion it would not be
    // asked for again and holding it back would have no effect. The index stays saved.
    AppData::DeleteFolder("BundleCache");
    failsInTime("/preload.0.bundle");
    EXPECT_EQ(Restart(), Status::Ready);
}

// A bundle file that the server holds back is given up once the bound for its size has passed; a large one gets
// minutes, as a slow line needs.
TEST_F(DownloadedBundles, ABundleThatNeverComesIsGivenUpWithinTheBoundOfItsSize) {
    const std::string held = "/hulls.2.bundle";
    Server.Hold(held);
    const BundleCache::Version hulls{Server.Url(held), "2", 1000};
    const auto startedAt = std::chrono::steady_clock::now();
    // Runs the fetch directly, without a manager or an index, so the size of 1000 bytes alone sets
    // the bound.
    const RoutineHandle fetch = Routines::Start(this, BundleCache::Fetch(hulls));
    EXPECT_TRUE(RunUntil([&] { return !fetch.IsRunning(); }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - startedAt;
    EXPECT_LT(waited.count(), BundleCache::DownloadSeconds(1000) + 4);
    // Giving up must not leave an entry that a later start would take for the bundle.
    EXPECT_FALSE(BundleCache::IsCached(hulls));
    Server.Release(held);
    // 8 << 20 is 8,388,608 bytes; such a file gets over 200 seconds more than a small answer.
    EXPECT_GT(BundleCache::DownloadSeconds(8 << 20), Http::Answers::TotalSeconds + 200);
}

} // namespace
} // namespace Tarvish
