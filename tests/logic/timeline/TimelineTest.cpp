/*
 * Checks how a timeline entry becomes a sentence and how pages of entries are collected into a
 * list. A builder picks a template by the event and by the ids the entry carries, asks the gateway
 * for the players' names, and calls back once the text can be made. The list fetches one page at a
 * time and raises Updated when a page arrives or fails. A scripted gateway answers both, so the
 * tests step frames until a reply has come through.
 */
#include "logic/timeline/TimelineLog.h"
#include "logic/timeline/TimelineLogBuilder.h"
#include "logic/timeline/TimelineLogList.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/social/Timeline.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "net/messages/social/Timeline.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <gmock/gmock.h>
#include <thread>

namespace Tarvish::Testing {
namespace {

using Logic::Timeline::TimelineLogBuilder;
using Logic::Timeline::TimelineLogList;
using Logic::Timeline::TimelineType;
using Shared::System::TimelineEvent;

class Timeline : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The tests bring their own messages so that the sentences do not depend on the game's
        // tables. The rows differ in which sides they fill: Repair has all three, ClanFundUsed and
        // HelpPostprocess one each, and Built none.
        Yaml::TimelineMessagesYaml table;
        table.messages.insert_or_assign(TimelineEvent::Repair,
                                        Yaml::TimelineMessage{.third_person_side = "{0} fixed {1}",
                                                              .target_side = "{0} fixed it",
                                                              .simple_state = "fixed"});
        table.messages.insert_or_assign(TimelineEvent::ClanFundUsed,
                                        Yaml::TimelineMessage{.target_side = "{0} spent {1} on {2}"});
        table.messages.insert_or_assign(TimelineEvent::HelpPostprocess, Yaml::TimelineMessage{.simple_state = "{0}"});
        table.messages.insert_or_assign(TimelineEvent::Built, Yaml::TimelineMessage{});
        Yaml::TimelineMessagesYaml::Initialize(std::move(table));
        LogIn(ClusterMode::Online);
        // Only these two players are known to the gateway. Ann's name contains markup so that a
        // missing escape would show in the sentence.
        Gateway.Answer("/players/ann", R"({"entity_id": "ann", "name": "[b]Ann[/b]", "freq": 1})");
        Gateway.Answer("/players/bo", R"({"entity_id": "bo", "name": "Bo", "freq": 2})");
    }

    // The ASSERT macros return from the function they stand in and need it to be void, so Built,
    // which returns a value, waits through this helper.
    void Until(const std::function<bool()>& condition) { ASSERT_TRUE(RunUntil(condition, 0.02)); }

    int Asked(std::string_view path) const {
        const auto requests = Gateway.Requests();
        return static_cast<int>(std::ranges::count_if(requests, [&](const auto& r) { return r.Path == path; }));
    }

    // Builds one entry and waits for its text. The builder is local, so the wait must end before
    // it goes out of scope. An empty optional means the event has no text, which differs from an
    // empty sentence.
    std::optional<std::string> Built(Messages::TimelineLog log) {
        TimelineLogBuilder builder(std::move(log));
        std::optional<std::string> text;
        bool done = false;
        builder.Build({this, [&](TimelineLogBuilder& built) { text = built.Text(), done = true; }});
        Until([&] { return done; });
        return text;
    }
};

TEST(TimelineStructure, TakesItsTileFromTheFirstAndThirdEntryOrElseZero) {
    using Tiles = std::optional<std::vector<int>>;
    // The middle entry is skipped and those after the third are ignored, so 12, 7, 34, 9 gives
    // (12, 34). With fewer than three entries there is no third to read, and the tile is zero.
    const std::pair<Tiles, Point2> cases[] = {
        {std::vector{12, 0, 34}, {12, 34}},
        {std::vector{12, 7, 34, 9}, {12, 34}},
        {std::nullopt, {0, 0}},
        {std::vector<int>{}, {0, 0}},
        {std::vector{12}, {0, 0}},
        {std::vector{12, 34}, {0, 0}},
    };
    for (const auto& [tile, expected] : cases) {
        const Logic::Timeline::TimelineLog::ArtifactDigest read{.PrototypeId = "Bench", .Tile = tile};
        const Messages::ArtifactDigest digest = read.ToArtifactDigest();
        EXPECT_EQ(digest.Tile, expected) << (tile ? tile->size() : 0) << " entries";
        EXPECT_EQ(digest.PrototypeId, "Bench");
        EXPECT_EQ(digest.EntityId, "");
    }
}

TEST_F(Timeline, TheTemplateFollowsTheIdsTheEntryCarriesAndNamesCarryNoMarkup) {
    // Agent and target: the third person's sentence, with both names, the agent's markup shown as written.
    EXPECT_EQ(Built({.Type = TimelineEvent::Repair, .TargetEntityId = "bo", .AgentEntityId = "ann"}),
              Concat(EscapeMarkup("[b]Ann[/b]"), " fixed Bo"));
    // An agent alone; an agent nobody knows still picks the agent's sentence, with one name fewer.
    EXPECT_EQ(Built({.Type = TimelineEvent::Repair, .AgentEntityId = "bo"}), "Bo fixed it");
    EXPECT_EQ(Built({.Type = TimelineEvent::Repair, .AgentEntityId = "nobody"}), " fixed it");
    // Neither, or an empty side: the plain state; an event without any text has none.
    EXPECT_EQ(Built({.Type = TimelineEvent::Repair}), "fixed");
    // Built has a row with no text in it and Trap has no row at all; both end without a text.
    EXPECT_EQ(Built({.Type = TimelineEvent::Built}), std::nullopt);
    EXPECT_EQ(Built({.Type = TimelineEvent::Trap}), std::nullopt);
    EXPECT_TRUE(TimelineLogBuilder(Messages::TimelineLog{.Type = TimelineEvent::Destroy}).IsNegative());
    EXPECT_FALSE(TimelineLogBuilder(Messages::TimelineLog{.Type = TimelineEvent::Repair}).IsNegative());
}

TEST_F(Timeline, FundTypesAndDurationsAreWordedAndOtherParametersKeptAsTheyCame) {
    // The agent takes {0}, so the parameters start at {1}. The first is an amount and stays "3",
    // while the same "3" as the second is a fund type and is put into words. An unknown number or
    // a word is kept.
    const auto fund = [&](std::string second) {
        return Built({.Type = TimelineEvent::ClanFundUsed, .AgentEntityId = "bo", .Params = {"3", std::move(second)}});
    };
    EXPECT_EQ(fund("3"), Concat("Bo spent 3 on ", L10N::T::_("영토 확장")));
    EXPECT_EQ(fund("7"), "Bo spent 3 on 7");
    EXPECT_EQ(fund("much"), "Bo spent 3 on much");
    // A number is read as seconds and worded as a duration; anything else is shown as written,
    // with its markup escaped.
    EXPECT_EQ(Built({.Type = TimelineEvent::HelpPostprocess, .Params = {"90"}}),
              TimedeltaFormatter::Format(90, 2, "sec"));
    EXPECT_EQ(Built({.Type = TimelineEvent::HelpPostprocess, .Params = {"[soon]"}}), EscapeMarkup("[soon]"));
}

TEST_F(Timeline, BuildingTwiceAsksForEachPlayerOnceAndAnswersBoth) {
    TimelineLogBuilder builder(
        Messages::TimelineLog{.Type = TimelineEvent::Repair, .TargetEntityId = "bo", .AgentEntityId = "ann"});
    int answers = 0;
    builder.Build({this, [&](TimelineLogBuilder&) { ++answers; }});
    // The second call comes while the names are still being fetched. It joins the fetch under way,
    // so each player is asked for once.
    builder.Build({this, [&](TimelineLogBuilder&) { ++answers; }});
    EXPECT_TRUE(builder.IsLoadingParams());
    Until([&] { return answers == 2; });
    EXPECT_EQ(Asked("/players/ann"), 1);
    EXPECT_EQ(Asked("/players/bo"), 1);
    // The names are there by now, so this callback runs inside Build, and the count is checked
    // without stepping a frame.
    builder.Build({this, [&](TimelineLogBuilder&) { ++answers; }});
    EXPECT_EQ(answers, 3);
}

TEST_F(Timeline, PagesLoadOneAtATimeUntilTheLastAndALateOneIsDropped) {
    // Pages count from 0 while max_page is their number, so page(1, 2) is the last of two. Each
    // page holds one entry.
    const auto page = [](int index, int pages) {
        return Concat(R"({"logs": [{"Type": 2, "At": 5, "AgentEntityId": "bo"}], "current_page": )", index,
                      R"(, "max_page": )", pages, "}");
    };
    TimelineLogList list;
    int updates = 0;
    list.Updated.Add(this, [&] { ++updates; });
    // The id is another player's word: it is escaped into the path, which the gateway reads back.
    list.Set("a b", TimelineType::Entity);
    Gateway.Answer("/entities/a b/timeline", page(0, 2));
    list.RequestNextPage();
    // Ignored, because the first page is still loading; the path is asked for once.
    list.RequestNextPage();
    Until([&] { return updates == 1; });
    EXPECT_EQ(Asked("/entities/a b/timeline"), 1);
    Gateway.Answer("/entities/a b/timeline", page(1, 2));
    list.RequestNextPage();
    Until([&] { return updates == 2; });
    EXPECT_EQ(list.Logs().size(), 2u);
    EXPECT_FALSE(list.HasNextPage());
    // After the last page a request does nothing, so the list does not go into loading.
    list.RequestNextPage();
    EXPECT_FALSE(list.IsLoading());

    // A page that arrives after the list moved to another tribe is not added to it.
    Gateway.Answer("/clans/c1/timeline", page(0, 1));
    list.Set("c1", TimelineType::Clan);
    list.RequestNextPage();
    list.Set("c2", TimelineType::Clan);
    // There is no event to wait for when a page is dropped, so forty frames are stepped with short
    // sleeps, which give the reply real time to arrive.
    for (int frame = 0; frame < 40; ++frame)
        Frame::Step(0.02), std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(list.Logs().empty());

    // Nor one asked for before the list was emptied, as for a player who left the tribe meanwhile: a tab of the
    // history keeps the player's id and type, and only the emptying tells the pages apart.
    list.Set("c1", TimelineType::Clan);
    list.RequestNextPage();
    list.Clear();
    for (int frame = 0; frame < 40; ++frame)
        Frame::Step(0.02), std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(list.Logs().empty());
    // Still 2: neither the dropped pages nor Set and Clear raised Updated.
    EXPECT_EQ(updates, 2);
    list.Set("c2", TimelineType::Clan);

    // A failed page ends the paging, and says so.
    list.RequestNextPage();
    // The gateway has no answer for c2, so the fetch fails. Updated is raised all the same, so a
    // waiting screen hears of it.
    Until([&] { return updates == 3; });
    EXPECT_FALSE(list.HasNextPage());
    EXPECT_TRUE(list.Logs().empty());
}

} // namespace
} // namespace Tarvish::Testing
