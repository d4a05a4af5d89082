/*
 * Checks how the loader brings in the data tables, both from the bundled files and over HTTP from
 * a local web server. The fixture installs itself as the table host, so the loader's completion
 * notices reach it and its answers decide whether a load is online. Offline loads are finished
 * when Load returns. Online loads are still in the Loading state then, and end only once frames
 * have been run. The loader, the tables and the language are shared by the whole process, so state
 * is set before each test and put back afterwards.
 */
#include "TableFixtures.h"

#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "data/constants/Constants.h"
#include "data/economy/Vouchers.h"
#include "data/islands/Archipelagos.h"
#include "data/items/Tags.h"
#include "data/progress/Titles.h"
#include "data/shop/Commodities.h"
#include "data/util/Loader.h"
#include "data/util/TableHost.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tarvish::Yaml::Util {
namespace {

using testing::HasSubstr;
using Testing::TakeErrors;
using State = Loader::State;

// The callback below is registered once for the whole program, so a test that wants to act on
// titles fills this hook instead. While it is empty the callback does nothing.
std::function<void()> onTitles;

const TableCallback<TitleYaml> titleCallback{[](const TitleYaml&) {
    if (onTitles) onTitles();
}};

class TableLoader : public testing::Test, public TableHost {
protected:
    void SetUp() override {
        // An earlier test may have left the tables marked as cached, and the first load would then
        // skip reading them.
        Loader::Cached = false;
        TableHost::Install(this);
    }
    void TearDown() override {
        // The load is stopped before the host is taken away, so that no load under way is left
        // when the fixture goes.
        Loader::Stop();
        TableHost::Install(nullptr);
        // The hook may hold references to locals of the finished test, so it must not outlive it.
        onTitles = nullptr;
    }
    // Counts finished loads. The tests of failing loads rely on it staying at zero.
    void NotifyYamlLoaded() override { ++_notifications; }

    int _notifications = 0;
};

TEST_F(TableLoader, ShippedTablesAreAllInWhenLoadReturns) {
    // The number of registered tables is fixed here on purpose: adding or removing a table means
    // changing it.
    EXPECT_EQ(TableRegistry::All().size(), 71);
    Loader::Load();
    EXPECT_EQ(Loader::LoadState(), State::Succees);
    EXPECT_EQ(_notifications, 1);
    EXPECT_GT(Constants::Instance()->MaxLevels.Player, 0);
    // The online fixture serves the same bundled documents, yet expects 3 here instead of 10.
    EXPECT_EQ(Constants::Instance()->ArtifactFloor.MaxStories(), 10);
}

TEST_F(TableLoader, SecondLoadKeepsTheTablesButHandsThemOverAgain) {
    int handedOver = 0;
    onTitles = [&] { ++handedOver; };
    Loader::Load();
    // The address of the table's instance tells whether it was read again: the same address means
    // it was kept, another means a new table took its place.
    const TagYaml* first = TagYaml::Instance();
    // This row belongs to the first table and is read again at the end, after that table has been
    // replaced, so rows must outlive the replacement.
    const Tag* wood = TagYaml::Get("wood");

    Loader::Load();
    EXPECT_EQ(TagYaml::Instance(), first);
    // The second load read nothing anew, but its callbacks ran all the same: one call for each of
    // the two loads.
    EXPECT_EQ(handedOver, 2);

    Loader::Cached = false;
    Loader::Load();
    EXPECT_NE(TagYaml::Instance(), first);
    EXPECT_EQ(wood->Icon, TagYaml::Get("wood")->Icon);
}

TEST_F(TableLoader, TextsAreTranslatedAsTheyAreRead) {
    LocalizeSystem::SetLocale("en_US");
    Loader::Load();
    // With the language unloaded, a lookup could no longer translate, so the name must have been
    // turned into "Wood" while the table was read.
    LocalizeSystem::Unload();
    EXPECT_EQ(TagYaml::Get("wood")->Name, "Wood");
}

TEST_F(TableLoader, OnlyALoadInAnotherLanguageReadsTheTablesAgain) {
    LocalizeSystem::SetLocale("en_US");
    Loader::Load();
    const TagYaml* english = TagYaml::Instance();

    // Setting a language and then the one before, as starting the game does, changes nothing.
    LocalizeSystem::SetLocale("ko_KR");
    LocalizeSystem::SetLocale("en_US");
    Loader::Load();
    EXPECT_EQ(TagYaml::Instance(), english);

    LocalizeSystem::SetLocale("ko_KR");
    Loader::Load();
    EXPECT_NE(TagYaml::Instance(), english);
    EXPECT_EQ(TagYaml::Get("wood")->Name, "나무");
    // Leaves no language behind for the tests that follow.
    LocalizeSystem::Unload();
}

TEST_F(TableLoader, ABadTableIsLoggedWithItsReasonAndLeavesTheRest) {
    // Each document is paired with a piece of the message that must be logged for it. A null name
    // counts as a missing one, and an id given twice is refused instead of the later row winning.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"a": {"icon": "x"}})", "Required property 'name' not found in JSON."},
        {R"({"a": {"name": null}})", "Required property 'name' not found in JSON."},
        {R"({"a": {"name": 5}})", "Gettext type expects Map or String"},
        {R"({"a": {"name": "A", "guide_type": "Cashshop"}})", "Cashshop"},
        {R"({"twice": {"name": "A"}, "twice": {"name": "B"}})", "twice"},
        {R"({"a": )", ""},
    };
    // Installed first, so that the old row can show that a failed read leaves the earlier table in
    // place.
    InstallTable("/assets/purchaser/vouchers", R"({"old": {"name": "Old"}})");
    for (const auto& [document, reason] : faults) {
        SCOPED_TRACE(document);
        Testing::WriteContent("offline/assets/purchaser/vouchers.json", document);
        // Emptied in each round, so that finding "wood" afterwards proves that this load still
        // read the other tables.
        InstallTable("/assets/tags", "{}");
        Loader::Load();
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("/assets/purchaser/vouchers"), HasSubstr(reason)));
        EXPECT_EQ(Loader::LoadState(), State::Failure);
        // For an unreadable table the error is the table's path and the reason goes to the log.
        // For a callback that throws, the error is the exception's own text.
        EXPECT_EQ(Loader::Error(), "/assets/purchaser/vouchers");
        // A failed load must not count as cached, or the next one would not read the tables again.
        EXPECT_FALSE(Loader::Cached);
        EXPECT_NE(Vouchers::Get("old"), nullptr);
        EXPECT_NE(TagYaml::Get("wood"), nullptr);
    }
    EXPECT_EQ(_notifications, 0);
}

TEST_F(TableLoader, ACallbackThatThrowsFailsTheLoad) {
    // The exception must end in the Failure state and not escape from Load.
    onTitles = [] { throw std::runtime_error("no room for titles"); };
    Loader::Load();
    EXPECT_EQ(Loader::LoadState(), State::Failure);
    EXPECT_EQ(Loader::Error(), "no room for titles");
    EXPECT_THAT(TakeErrors(), HasSubstr("no room for titles"));
}

TEST_F(TableLoader, InitalizedIsRaisedByTheNextInstallationOnly) {
    Owner listener;
    std::vector<std::size_t> seenRows;
    // The size is taken at the moment of the call, so it also shows that the new rows are already
    // in place when listeners run.
    UnstableFactorDict::Initalized().Add(&listener, [&] { seenRows.push_back(UnstableFactorDict::All().size()); });
    InstallTable("/assets/unstable_factors_client", R"({"1": {}, "2": {}, "3": null})");
    EXPECT_EQ(UnstableFactorDict::Get(3), nullptr);
    InstallTable("/assets/unstable_factors_client", "{}");
    // The null row is not counted, hence 2. The second installation would have added a 0 if the
    // listener had still been registered.
    EXPECT_THAT(seenRows, testing::ElementsAre(2));
}

class OnlineTables : public TableLoader {
protected:
    void SetUp() override {
        TableLoader::SetUp();
        for (const auto& [path, table] : TableRegistry::All()) {
            // The last argument is the document's HTTP entity tag. Its inner quotes belong to the
            // tag's syntax.
            _gateway.Answer(std::string(path), Content::Read(Concat("offline", path, ".json")).value(), 200, "\"1\"");
        }
    }
    bool IsOnline() const override { return true; }
    std::string GatewayUrl() const override { return _gateway.Url(); }

    // Expects the load to be still under way when Load returns, then runs frames until it has
    // ended either way, and returns the final state.
    static State LoadToTheEnd() {
        Loader::Load();
        EXPECT_EQ(Loader::LoadState(), State::Loading);
        EXPECT_TRUE(Testing::RunUntil([] { return Loader::LoadState() != State::Loading; }));
        return Loader::LoadState();
    }
    auto RequestsFor(const std::string& path) const {
        auto requests = _gateway.Requests();
        std::erase_if(requests, [&](const auto& request) { return request.Path != path; });
        return requests;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it is still there when
    // the load is stopped.
    Testing::WebServer _gateway;
};

// A load opens a connection for every table at once. Those that do not fit the server's queue of unaccepted
// connections are dropped by the kernel and come back only after its back-off of seconds, so a loaded machine
// would see the load stall.
TEST(TablesGateway, TakesAConnectionForEveryTableAtOnce) {
    Testing::WebServer gateway;
    const int port = std::stoi(gateway.Url().substr(gateway.Url().rfind(':') + 1));
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)},
                              .sin_zero = {}};
    std::vector<pollfd> connections;
    for (std::size_t i = 0; i < TableRegistry::All().size(); ++i) {
        // Non-blocking, so that connect returns at once and all the connections are under way
        // together. Its result is not looked at, as poll reports the outcome.
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(socket, 0);
        connections.push_back({socket, POLLOUT, 0});
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    // Well under the first retransmission of a dropped connection, which comes after a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    std::size_t connected = 0;
    while (connected < connections.size() && std::chrono::steady_clock::now() < deadline) {
        ::poll(connections.data(), connections.size(), 50);
        // Counted afresh each round, because poll overwrites revents. The exact comparison leaves
        // out a refused connection, which carries error bits too.
        connected = std::ranges::count_if(connections, [](const pollfd& polled) { return polled.revents == POLLOUT; });
    }
    EXPECT_EQ(connected, connections.size());
    for (const pollfd& polled : connections) ::close(polled.fd);
}

TEST_F(OnlineTables, OnlyChangedTablesAreReadAgain) {
    ASSERT_EQ(LoadToTheEnd(), State::Succees);
    EXPECT_EQ(Constants::Instance()->ArtifactFloor.MaxStories(), 3);
    const Constants* constants = Constants::Instance();

    // A new document under a new tag, for this table alone. The constants keep their address
    // because their tag has not changed.
    _gateway.Answer("/assets/tags", R"({"new": {}})", 200, "\"2\"");
    ASSERT_EQ(LoadToTheEnd(), State::Succees);
    EXPECT_EQ(Constants::Instance(), constants);
    EXPECT_NE(TagYaml::Get("new"), nullptr);

    // Without the cached mark even unchanged tables are built again, so the address differs.
    Loader::Cached = false;
    ASSERT_EQ(LoadToTheEnd(), State::Succees);
    EXPECT_NE(Constants::Instance(), constants);
    EXPECT_EQ(_notifications, 3);
}

TEST_F(OnlineTables, ATableIsTriedFiveTimesAndOnlyFirstFromTheCache) {
    // The two ways of failing: a document that arrives but cannot be parsed, and an answer that is
    // itself an error. Both use up the five tries, while a good table is asked for once.
    _gateway.Answer("/assets/tags", "[", 200, "\"1\"");
    _gateway.Answer("/assets/cash", "", 500);
    EXPECT_EQ(LoadToTheEnd(), State::Failure);
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("/assets/tags"), HasSubstr("/assets/cash")));
    EXPECT_EQ(RequestsFor("/assets/tags").size(), 5);
    EXPECT_EQ(RequestsFor("/assets/cash").size(), 5);
    EXPECT_EQ(RequestsFor("/assets/costs").size(), 1);
    EXPECT_EQ(_notifications, 0);

    // Under the same tag, so that the cache would go on giving the broken document.
    _gateway.Answer("/assets/tags", R"({"mended": {}})", 200, "\"1\"");
    _gateway.Answer("/assets/cash", "{}");
    EXPECT_EQ(LoadToTheEnd(), State::Succees);
    EXPECT_NE(TagYaml::Get("mended"), nullptr);
}

// A table that the gateway holds back is asked for again once the bound of its small answers has passed, and the load
// goes on with the answer to that; the title, which waits for it, does not wait for good.
TEST_F(OnlineTables, ATableThatTheGatewayHoldsBackIsAskedForAgainWithinTheBound) {
    _gateway.Hold("/assets/tags");
    Loader::Load();
    const auto askedAt = std::chrono::steady_clock::now();
    // The first request is still held, so a second one can only come from the loader giving up on
    // it.
    EXPECT_TRUE(Testing::RunUntil([&] { return RequestsFor("/assets/tags").size() == 2; }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - askedAt;
    EXPECT_LT(waited.count(), Http::Answers::TotalSeconds + 4);
    _gateway.Release("/assets/tags");
    EXPECT_TRUE(Testing::RunUntil([] { return Loader::LoadState() != State::Loading; }));
    EXPECT_EQ(Loader::LoadState(), State::Succees);
}

TEST_F(OnlineTables, AnswersToAStoppedLoadAreIgnored) {
    Loader::Load();
    Loader::Stop();
    EXPECT_EQ(Loader::LoadState(), State::None);
    EXPECT_EQ(LoadToTheEnd(), State::Succees);
    // Gives late answers to the stopped load time to arrive. If they counted, there would be a
    // second notification.
    Testing::RunFrames(20);
    EXPECT_EQ(_notifications, 1);
}

TEST_F(OnlineTables, AnItemsPreviewIsFetchedOnceAndNamesIt) {
    InstallTable("/assets/purchaser/shop_ui_categories", "{}");
    InstallTable("/assets/item/prototype_data", R"({"axe": [{"max_level": 9, "dyeables": [0]}]})");
    _gateway.Answer("/prototypes/axe/3", R"({"name": "Axe", "level": 3, "trade_locked": true,
                                             "repair_requirement": {"tag": "stone", "perf": 2}})");
    ContentDescription axes;
    ContentDescription unknown;
    axes.FillDefaultData(ReadRecord<ItemContent>(R"({"prototype_id": "axe", "level": 3, "count": 2})"));
    unknown.FillDefaultData(ReadRecord<ItemContent>(R"({"prototype_id": "unknown"})"));
    axes.Load();
    // Called again before any answer has come. It must join the request under way, which the
    // single request below confirms.
    axes.Load();
    unknown.Load();
    ASSERT_TRUE(Testing::RunUntil([&] { return axes.IsLoaded() && unknown.IsLoaded(); }));

    EXPECT_EQ(RequestsFor("/prototypes/axe/3").size(), 1);
    EXPECT_EQ(axes.GetName(), "Axe x2");
    EXPECT_EQ(axes.GetText(), "[preset=rect_box?text=[icon=img_notool] " + L10N::T::_("거래") + ",color=724835]");
    // Being loaded means only that the answer is in. For an item the gateway does not have, the
    // preview stays null.
    EXPECT_EQ(unknown.Preview(), nullptr);
}

} // namespace
} // namespace Tarvish::Yaml::Util
