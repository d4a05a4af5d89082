/*
 * Checks the rules behind the faction pages through static helpers that take plain values, with no
 * screen made: how talks are grouped and announced, how factions are sorted, how support requests
 * are spread over pages and refused, and where preview icons lie. Tests that need the talks or the
 * levels of a faction load the tables first.
 */
#include "data/social/Factions.h"
#include "data/util/Loader.h"
#include "logic/factions/Faction.h"
#include "net/messages/clan/SupportRequests.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionSummaryPage.h"
#include "ui/screens/factions/FactionSupportRequestList.h"
#include "ui/screens/factions/FactionSupportRequestLockWidget.h"
#include "ui/screens/factions/FactionSupportRequestNodeList.h"
#include "ui/screens/factions/FactionSupportRequestWidget.h"
#include "ui/screens/factions/FactionTalksViewer.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Faction::Faction;
using Shared::Faction::FactionType;
using Shared::Faction::Messenger;
using UI::FactionTalksViewer;

TEST(FactionTalks, RunsOfOneSpeakerMakeOneBlockAndATitleIsCutAfterTwentyCharacters) {
    Yaml::Talks talks;
    for (const Messenger speaker : {Messenger::Liu, Messenger::Liu, Messenger::Liu, Messenger::Player, Messenger::Liu})
        talks.List.push_back({.Messenger = speaker, .Message = "line"});
    // Only neighbours are joined: three lines by Liu become one block, and Liu's line after the
    // player's starts a third rather than going back to the first.
    const auto blocks = FactionTalksViewer::Blocks(talks);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], (FactionTalksViewer::Talk{Messenger::Liu, "line\nline\nline"}));
    EXPECT_EQ(blocks[1].Messenger, Messenger::Player);
    EXPECT_EQ(blocks[2].Messenger, Messenger::Liu);

    // The limit counts characters, not bytes: each of these syllables takes three bytes in UTF-8,
    // so the title kept whole is 60 bytes long.
    EXPECT_EQ(UI::FactionGroup::ShortTitle("가나다라마바사아자차카타파하가나다라마바"),
              "가나다라마바사아자차카타파하가나다라마바")
        << "Twenty characters stay whole";
    EXPECT_EQ(UI::FactionGroup::ShortTitle("가나다라마바사아자차카타파하가나다라마바사"),
              "가나다라마바사아자차카타파하가나다라마바...");
}

TEST(FactionTalks, ARiseAnnouncesEveryTalkItCrossesOnce) {
    Yaml::Util::Loader::Load();
    const auto* talks = Yaml::TalksYaml::Get(FactionType::ChlorophylForum);
    ASSERT_TRUE(talks && talks->size() >= 3);
    const int second = (*talks)[1].FriendshipPoint;
    const int third = (*talks)[2].FriendshipPoint;
    // The results are compared by address, so the helper must return pointers into the loaded
    // table and not to copies.
    EXPECT_THAT(UI::FactionGroup::NewlyUnlockedTalks(FactionType::ChlorophylForum, second - 10, third + 10),
                testing::ElementsAre(&(*talks)[1], &(*talks)[2]));
    // The start of the rise is left out and its end counts: from second to third only the third
    // talk is new, and from third to third + 1 none is.
    EXPECT_THAT(UI::FactionGroup::NewlyUnlockedTalks(FactionType::ChlorophylForum, second, third),
                testing::ElementsAre(&(*talks)[2]))
        << "A talk reached before the rise is no news";
    EXPECT_TRUE(UI::FactionGroup::NewlyUnlockedTalks(FactionType::ChlorophylForum, third, third + 1).empty());
}

TEST(FactionSummary, FactionsOfALevelComeFirstThenInTheScreensOrderWithEventFactionsAhead) {
    Faction firm(FactionType::TheFirm), forum(FactionType::ChlorophylForum), story(FactionType::SubStory),
        halloween(FactionType::EventHalloween);
    // The sub-story keeps its default level, which puts it behind all three others whatever its
    // place in the order.
    firm.Level = forum.Level = halloween.Level = 1;
    std::vector<Faction*> factions{&forum, &story, &firm, &halloween};
    UI::FactionSummaryPage::SortFactions(factions);
    EXPECT_THAT(factions, testing::ElementsAre(&halloween, &firm, &forum, &story))
        << "The sub-story leads the order but has no level yet";
}

Messages::SupportRequest Request(std::string id, int level) {
    return {.RequestId = std::move(id), .FactionType = FactionType::ChlorophylForum, .Level = level};
}

TEST(FactionSupport, OffersGoToThePagesOfTheirLevelsAndPastTheEndsThePagesMoveATenth) {
    Yaml::Util::Loader::Load();
    Faction forum(FactionType::ChlorophylForum);
    const int levels = forum.GetMaxLevel();
    ASSERT_GE(levels, 3) << "The forum's table has its levels";
    for (const auto& request : {Request("a", 1), Request("b", 3), Request("c", 1), Request("d", 9)})
        forum.AddSupportRequests(request);
    // Level n goes to page n - 1, in the order added: "a" and "c" share page 0 and "b" is on page
    // 2. A level without offers keeps an empty page, and the offer of level 9 does not change the
    // number of pages.
    const auto pages = UI::FactionSupportRequestNodeList::ByLevel(forum);
    ASSERT_EQ(static_cast<int>(pages.size()), levels);
    ASSERT_EQ(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][1].RequestId, "c");
    EXPECT_TRUE(pages[1].empty());
    EXPECT_EQ(pages[2][0].RequestId, "b");

    using UI::FactionSupportRequestList;
    EXPECT_FLOAT_EQ(FactionSupportRequestList::PagePosition(2.25f, 5), 2.25f);
    // Five pages run from 0 to 4, and only the part beyond an end is cut to a tenth: -0.5 becomes
    // -0.05, and 4.5 becomes 4 + 0.05.
    EXPECT_FLOAT_EQ(FactionSupportRequestList::PagePosition(-0.5f, 5), -0.05f);
    EXPECT_FLOAT_EQ(FactionSupportRequestList::PagePosition(4.5f, 5), 4.05f);
}

TEST(FactionSupport, ARefusalWaitsForTheRequestOrForTheLaterOfItAndTheNewList) {
    Messages::SupportRequest used{.MaxCount = 3, .RemainCount = 0};
    Messages::SupportRequest open{.MaxCount = 3, .RemainCount = 1};
    const std::string waiting = UI::FactionSupportRequestWidget::RefusalText(open, 1600, 4000, 1000);
    // With no uses left the later time counts, 4000 here, and swapping the two times must give the
    // same text; with one left it is the request's own 1600.
    const std::string spent = UI::FactionSupportRequestWidget::RefusalText(used, 1600, 4000, 1000);
    EXPECT_NE(waiting, spent);
    EXPECT_EQ(spent, UI::FactionSupportRequestWidget::RefusalText(used, 4000, 1600, 1000))
        << "Whichever of the two times is later";
    EXPECT_EQ(waiting, UI::FactionSupportRequestWidget::RefusalText(open, 1600, 9999, 1000))
        << "A request with uses left waits only for its own time";
}

TEST(FactionSupport, PreviewIconsLieInCentredRowsAsFullAsTheWidthAllows) {
    int rows = 0;
    // The last icon of a row needs no gap after it, hence the 10 added to the width: 440 / 86
    // gives five, so eleven icons fill rows of 5, 5 and 1.
    const auto positions = UI::FactionSupportRequestLockWidget::GridPositions(11, 430, {76, 76}, rows);
    ASSERT_EQ(rows, 3) << "Five a row: (430 + 10) / (76 + 10)";
    ASSERT_EQ(positions.size(), 11u);
    // Positions are measured from the centre with y upwards: columns lie at -172, -86, 0, 86 and
    // 172, and rows at 86, 0 and -86.
    EXPECT_FLOAT_EQ(positions[0].x, -2 * 86);
    EXPECT_FLOAT_EQ(positions[4].x, 2 * 86);
    EXPECT_FLOAT_EQ(positions[10].x, 0) << "The last row of one is centred";
    EXPECT_FLOAT_EQ(positions[0].y, 86);
    EXPECT_FLOAT_EQ(positions[10].y, -86);
}

} // namespace
} // namespace Tarvish::Testing
