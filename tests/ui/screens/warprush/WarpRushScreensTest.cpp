/*
 * Checks the warp rush, ranking and accelerator screens in two ways. The plain tests hand small
 * values to static helpers and compare the text, ranks or progress that comes back, with no screen
 * started. The fixture's tests load the game data, start the screens and drive them by links, by
 * direct calls or by messages handed to the frontend connection as if the server had sent them.
 * They then read the nodes, labels and gauges, stepping frames where a change needs time to show.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/season/Rankings.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/options/OptionSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/progression/WarpRushGame.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/tabs/IconTabWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/minigames/PunchRankingItemListWidget.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorEffects.h"
#include "ui/screens/warpaccelerator/WarpAcceleratorPanel.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/screens/warprush/WarpRushLobby.h"
#include "ui/screens/warprush/WarpRushRankingItem.h"
#include "ui/screens/warprush/WarpRushRankingRewardPopup.h"
#include "ui/screens/warprush/WarpRushSurvivorCountWidget.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Status = Shared::Accelerator::AcceleratorStatus;

class WarpRushScreens : public testing::Test {
protected:
    void SetUp() override {
        // The data comes first, so the screens find it loaded when they start.
        Yaml::Util::Loader::Load();
        StartScreens({"warprush/", "warpaccelerator/", "alarms/"});
    }
};

// Makes a rung by place or by share: a rung by share passes 0 as its ranking and gives the
// percentage as text.
Yaml::RankingReward Rung(int ranking, std::string percentage = {}) {
    Yaml::RankingReward rung;
    rung.Ranking = ranking;
    rung.RankingPecentage = std::move(percentage);
    return rung;
}

// A header is worked out from the rung and the one before it. A rung directly after its neighbour
// shows a single place; a wider one starts one past the neighbour, so 10 after 3 reads from 4 to
// 10, and a 50% share after 10 starts at 11. After another share, the range starts at that share.
// Having no rung before it is enough to earn the crown, even for a share.
TEST(WarpRushRankingRewards, RungHeadersTellTheirPlaces) {
    using Popup = WarpRushRankingRewardPopup;
    // Expected places go through the same translation as the headers, so the test does not depend
    // on the wording of one language.
    const auto place = [](int rank) { return L10N::T::_("{0}위", rank); };
    const auto first = Rung(1), second = Rung(2), third = Rung(3), tenth = Rung(10), half = Rung(0, "50%");
    EXPECT_EQ(Popup::RankingHeader(first, nullptr, true), "<em>[icon=crown] " + place(1) + "</em>");
    EXPECT_EQ(Popup::RankingHeader(second, &first, true), "<em>" + place(2) + "</em>");
    EXPECT_EQ(Popup::RankingHeader(third, &second, true), "<em>" + place(3) + "</em>");
    EXPECT_EQ(Popup::RankingHeader(tenth, &third, false), "4~" + place(10));
    EXPECT_EQ(Popup::RankingHeader(half, &tenth, false), place(11) + "~50%");
    EXPECT_EQ(Popup::RankingHeader(half, nullptr, true), "<em>[icon=crown] 50%</em>") << "a first rung by share";
    EXPECT_EQ(Popup::RankingHeader(Rung(0, "80%"), &half, false), "50%~80%");
}

// The first three are checked only for the icon or colour that sets them apart, which leaves the
// rest of their markup free to change. From the fourth on the plain form is compared whole.
TEST(WarpRushRanking, RanksOneToThreeWearTheirMetals) {
    EXPECT_THAT(WarpRushRankingItem::GetRankText(1), testing::HasSubstr("icon_laurel"));
    EXPECT_THAT(WarpRushRankingItem::GetRankText(2), testing::HasSubstr("cbcbcb"));
    EXPECT_THAT(WarpRushRankingItem::GetRankText(3), testing::HasSubstr("986a4e"));
    EXPECT_EQ(WarpRushRankingItem::GetRankText(4), "[i]4[/i]");
}

// A tie does not use up the places after it: with two at 120, the 95s come second, not third. The
// damages are given from highest to lowest.
TEST(PunchingBoard, EqualDamagesShareAPlaceAndTheNextTakesTheNext) {
    EXPECT_THAT(PunchRankingItemListWidget::DenseRanks({120, 120, 95, 95, 80}), testing::ElementsAre(1, 1, 2, 2, 3));
    EXPECT_THAT(PunchRankingItemListWidget::DenseRanks({}), testing::IsEmpty());
}

// Being in the queue is decided before the tickets are counted, so a queued player with none can
// still cancel.
TEST(WarpRushLobbyButton, QueuedCancelsTicketsRegisterAndNoneBuys) {
    using Entry = WarpRushLobby::Entry;
    EXPECT_EQ(WarpRushLobby::EntryFor(true, 0), Entry::Cancel) << "even with no tickets";
    EXPECT_EQ(WarpRushLobby::EntryFor(false, 0), Entry::BuyTicket);
    EXPECT_EQ(WarpRushLobby::EntryFor(false, 3), Entry::Register);
}

// The ring has three stretches, parted at half the phase and at ten seconds before its end. For a
// phase of 60 ending at 100, time 75 is 35 seconds in, or 0.58, between 0.5 and 0.83 and so in
// stretch 1; time 91 is 51 seconds in, or 0.85, and so in stretch 2. A phase time of 0 must not be
// divided by: progress stays 0 and the last boundary goes to 1.
TEST(WarpAcceleratorRing, TheLastStretchIsThePhasesLastTenSeconds) {
    const auto ends = WarpAcceleratorPanel::StretchEnds(60);
    EXPECT_FLOAT_EQ(ends[0], 0.5f);
    EXPECT_FLOAT_EQ(ends[1], 50.f / 60);
    EXPECT_EQ(WarpAcceleratorPanel::StretchOf(WarpAcceleratorPanel::ProgressAt(100, 75, 60), ends), 1);
    EXPECT_EQ(WarpAcceleratorPanel::StretchOf(WarpAcceleratorPanel::ProgressAt(100, 91, 60), ends), 2);
    EXPECT_EQ(WarpAcceleratorPanel::ProgressAt(100, 0, 0), 0) << "without a phase time";
    EXPECT_EQ(WarpAcceleratorPanel::StretchEnds(0)[1], 1);
}

TEST_F(WarpRushScreens, TheSeasonCountdownShowsDaysThenMinutesAndEndsEmpty) {
    // Taken from the predicted server time, the clock the season's end is measured against.
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto read = [](const SyncString& text, float& period) { return text.Get(period); };
    // Starts below zero, so the check for a positive period also proves that Get wrote one.
    float period = -1;
    // The extra 100 seconds keep the remaining time clear of the three-day boundary while the test
    // runs.
    const std::string days = read(WarpRushGroup::GetDateLimitSyncString(now + 3 * 86400 + 100, "[{0}]"), period);
    EXPECT_THAT(days, testing::AllOf(testing::StartsWith("["), testing::HasSubstr("d")));
    EXPECT_GT(period, 0);
    EXPECT_EQ(read(WarpRushGroup::GetDateLimitSyncString(now - 1, "{0}"), period), "");
    EXPECT_EQ(period, 0) << "an ended season asks no more";
}

// A link may name a tab in any case; with the rankings switched off the bar loses their tab, but a link to them
// still shows them, with no tab of the bar lit.
TEST_F(WarpRushScreens, ALinksTabIsTakenInAnyCaseAndOneThatNamesNoTabKeepsTheChoice) {
    auto* screen = UIManager::FindScript<WarpRushGroup>();
    ASSERT_NE(screen, nullptr);
    auto& bar = *screen->GetNode()->FindDescendant("Tabs")->Get<IconTabList>();
    const auto rankings = [](bool on) {
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::WarpRushRankingKey), .Value = on});
    };
    // Collects positions in the bar, not tab numbers of the screen. The list is empty when the tab
    // on show has no place in the bar.
    const auto lit = [&] {
        std::vector<int> tabs;
        for (int index = 0; index < bar.Count(); ++index)
            if (bar.Get(index)->IsSelected()) tabs.push_back(index);
        return tabs;
    };
    // Reads all three contents, so a tab that failed to hide its predecessor would show up as a
    // second name.
    const auto shown = [&] {
        std::vector<std::string> contents;
        for (const char* name : {"Lobby", "Rewards", "Ranking"})
            if (screen->GetNode()->Find(Concat("Content/", name))->IsActiveSelf()) contents.emplace_back(name);
        return contents;
    };
    // The order of the cases matters, as all of them run on one screen. The link to Nowhere
    // expects tab 2 because the case before it chose the rankings. The last case starts from the
    // rewards, so the rankings can only appear because its link was followed.
    const struct {
        bool Rankings;
        const char* Link;
        int Tab;
        std::vector<int> Lit;
        std::vector<std::string> Shown;
    } cases[] = {
        {true, "ui://WarpRush", 0, {0}, {"Lobby"}},
        {true, "ui://WarpRush?Tab=ranking", 2, {2}, {"Ranking"}},
        {true, "ui://WarpRush?Tab=Nowhere", 2, {2}, {"Ranking"}},
        {true, "ui://WarpRush?Tab=REWARD", 1, {1}, {"Rewards"}},
        {false, "ui://WarpRush?Tab=Ranking", 2, {}, {"Ranking"}},
    };
    for (const auto& c : cases) {
        // The option is set before the link is opened, so the same step has to bring both the
        // bar's new count and the chosen tab.
        rankings(c.Rankings);
        UIUtility::OpenUri({}, c.Link);
        Frame::Step(0.1);
        EXPECT_EQ(bar.Count(), c.Rankings ? 3 : 2) << c.Link;
        EXPECT_EQ(screen->SelectedTab(), c.Tab) << c.Link;
        EXPECT_EQ(lit(), c.Lit) << c.Link;
        EXPECT_EQ(shown(), c.Shown) << c.Link;
    }
    rankings(false);
}

// The lobby's button follows the wallet and the queue while it is shown: a ticket bought turns "buy a ticket" into
// "register", and in the queue it cancels, tickets or none.
TEST_F(WarpRushScreens, TheEntryButtonFollowsTheWalletAndTheQueueWhileItIsShown) {
    using L10N::T::_;
    using Style = PresetButton::Style;
    auto* screen = UIManager::FindScript<WarpRushGroup>();
    ASSERT_NE(screen, nullptr);
    screen->Open();
    Frame::Step(0.1);
    const auto& enter = *screen->GetNode()->Find("Content/Lobby/Bar/Entry/Enter")->Get<SelectableButton>();
    const Node& queue = *screen->GetNode()->Find("Content/Lobby/Bar/Entry/Queue");
    // The id comes from the constants, so the wallet holds the very voucher the button counts.
    const std::string ticket = Yaml::Constants::Instance()->Season2.Voucher.Id;
    // Replaces the player's voucher count through the message a server would send. No frame is
    // stepped after it, so the button has to change while the message is handled.
    const auto tickets = [&](int count) {
        Connections::Frontend().Handle(Messages::WalletUpdated{
            .EntityId = GameManager::PlayerId, .Wallet = {.Vouchers = {{.VoucherId = ticket, .Count = count}}}});
    };
    const std::string buy = _("입장권 구입"), cancel = _("등록 취소");
    // Registering costs one ticket, so the caption carries the voucher's icon and a 1, however
    // many are held.
    const std::string enrol = L10N::T::Format("{0}  [preset=round_box? [icon={1}]  1  ]", _("탐사대 등록"), ticket);

    tickets(0);
    EXPECT_EQ(enter.GetText(), buy);
    EXPECT_EQ(enter.GetStyle(), Style::Solid);
    tickets(2);
    EXPECT_EQ(enter.GetText(), enrol);
    EXPECT_FALSE(queue.IsActiveSelf()) << "no queue's count before the player is in it";
    // Word of the queue's count is what puts the player in the queue; two tickets are still in the
    // wallet, yet the button now cancels.
    Connections::Frontend().Handle(Messages::S02EntreeInfo{.QueueCount = 4});
    EXPECT_EQ(enter.GetText(), cancel);
    EXPECT_EQ(enter.GetStyle(), Style::Flat);
    EXPECT_TRUE(queue.IsActiveSelf());
    tickets(0);
    EXPECT_EQ(enter.GetText(), cancel) << "even with no ticket left";
    // A failed entry takes the player out of the queue. The wallet was emptied just before, so the
    // button falls back to buying, not to registering.
    Connections::Frontend().Handle(Messages::S02EntreeFailed{});
    EXPECT_EQ(enter.GetText(), buy);
    EXPECT_FALSE(queue.IsActiveSelf());
}

// Final alpha includes what a widget inherits from those above it. If the tint were passed down,
// the note would drop below 0.9 and the title below the 0.3 of its own colour.
TEST_F(WarpRushScreens, ThePaidPackagesTintDoesNotFadeWhatIsWrittenOverIt) {
    auto* screen = UIManager::FindScript<WarpRushGroup>();
    ASSERT_NE(screen, nullptr);
    screen->Open();
    screen->SelectTab(static_cast<int>(WarpRushGroup::Tab::Reward));
    // A few frames let the tab's contents come up before their alpha is read.
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.1);
    Node* paid = screen->GetNode()->FindDescendant("Paid");
    ASSERT_NE(paid, nullptr);
    auto* note = paid->Find("NotOnSale")->Get<UILabel>();
    auto* title = paid->Find("Text")->Get<UILabel>();
    ASSERT_TRUE(note->GetNode()->IsActive()) << "nothing is on sale here";
    EXPECT_GT(note->CalculateFinalAlpha(), 0.9f) << "the note is read in full";
    EXPECT_NEAR(title->CalculateFinalAlpha(), 0.3f, 0.01f) << "the title is greyed by its own colour only";
}

TEST_F(WarpRushScreens, OnlyThePlayersOwnRowIsMarked) {
    auto* screen = UIManager::FindScript<WarpRushGroup>();
    ASSERT_NE(screen, nullptr);
    Node& row = *screen->GetNode()->FindDescendant("Ranking")->Find("Body/List/View/Row");
    auto& item = *row.Get<WarpRushRankingItem>();
    // The order is border, selector, separator, which the expected lists below follow.
    const auto marks = [&] {
        return std::vector<bool>{row.Find("Border")->IsActiveSelf(), row.Find("Selector")->IsActiveSelf(),
                                 row.Find("Separator")->IsActiveSelf()};
    };
    // The last argument tells the row in the list from the pinned one; only the first gets the
    // separator.
    item.SetMyRecord(1, "140", true);
    EXPECT_THAT(marks(), testing::ElementsAre(true, true, true)) << "the player's row in the list";
    // The same row bound again to another player, as a scroll or another league does.
    item.Set(1, Logic::WarpRush::Record{.EntityId = "online-wren", .Name = "Wren", .Scores = {1, 2, 3}});
    EXPECT_THAT(marks(), testing::ElementsAre(false, false, false));
    item.SetMyRecord(12, "140", false);
    EXPECT_THAT(marks(), testing::ElementsAre(true, true, false)) << "the pinned row has no line";
}

// The gauge shows survivors over all players. With no players that would be 0 / 0, which is not a
// number and would not equal 0, so the empty case has to be caught before dividing. With 8 players
// and 2 retired it is 6 / 8, or 0.75.
TEST_F(WarpRushScreens, ASurvivorGaugeOfNoOneIsEmptyNotBroken) {
    auto& counter = Named<WarpRushSurvivorCountWidget>("Survivors");
    Connections::Frontend().Handle(Messages::S02GameStatus{.StartedAt = 1});
    // The gauge is refilled by hand after each message, so the test need not wait for the widget's
    // own update.
    counter.FillSurvivorCount();
    auto& fill = Named<UISprite>("Fill");
    EXPECT_EQ(fill.GetFillAmount(), 0);
    Connections::Frontend().Handle(
        Messages::S02GameStatus{.StartedAt = 1, .TotalPlayerCount = 8, .RetiredPlayerCount = 2});
    counter.FillSurvivorCount();
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.75f);
}

// One effect plays and at most one waits. End is asked for while Start is playing and waits; Fail
// then takes its place, so End is never shown.
TEST_F(WarpRushScreens, ALaterEffectTakesThePlaceOfOneThatWaits) {
    auto& effects = UIManager::Alarm()->WarpAcceleratorEffects();
    const Messages::WarpAccelerator phase{.Status = Status::Processing, .CurrentPhase = 3};
    effects.Play(WarpAcceleratorEffects::Kind::Start, phase);
    ASSERT_TRUE(effects.IsPlaying());
    Node& accelerator = *effects.GetNode();
    EXPECT_EQ(accelerator.FindDescendant("_Phase")->Get<UILabel>()->GetText(), L10N::T::_("{0} 단계", 3));
    effects.Play(WarpAcceleratorEffects::Kind::End, phase);
    effects.Play(WarpAcceleratorEffects::Kind::Fail, phase);
    // Runs until Start is over, at most 200 frames of 0.05, or ten seconds, so an effect that
    // never ended would not hang the test.
    for (int frame = 0; frame < 200 && effects.IsPlaying(); ++frame) Frame::Step(0.05);
    // The waiting effect does not start in the frame that ends the first one; it needs this
    // further step.
    Frame::Step(0.05);
    EXPECT_TRUE(effects.IsPlaying()) << "the one that waited plays next";
    EXPECT_TRUE(accelerator.Find("Fail")->IsActiveSelf()) << "and it is the last one asked for";
    EXPECT_FALSE(accelerator.Find("End")->IsActiveSelf());
}

} // namespace
} // namespace Tarvish::Testing
