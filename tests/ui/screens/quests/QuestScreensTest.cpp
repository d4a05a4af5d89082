/*
 * Drives the quest, chapter, survivor count and alarm screens the way a running client would:
 * messages go in through the connection or events are raised on the systems, frames are stepped by
 * hand, and the tests read what the nodes then show. A typical quest test delivers its categories,
 * gives one of them its quests, opens the screen and lets time pass before it looks. Tests and
 * screens meet in the same system singletons, so the order matters: systems first, then screens,
 * then data. Several tests leave a request unanswered on purpose to see how a screen waits or
 * gives up.
 */
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "data/progress/Quests.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/session/Developer.h"
#include "support/client/GameScreens.h"
#include "support/client/UprightPhone.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/highlights/Emphasis.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/chapter/ChapterEffect.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/chapter/QuestFinishedEffect.h"
#include "ui/screens/pvp/PvpIslandResultGroup.h"
#include "ui/screens/pvp/PvpIslandSurvivorCountWidget.h"
#include "ui/screens/quests/QuestBottomWidget.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/quests/QuestMainWidget.h"
#include "ui/screens/quests/QuestNodeWidget.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

#include <map>

namespace Tarvish::Testing {
namespace {

// Advances the game in frames of a tenth of a second, so that timers and fades run as they would
// over real time. Pass(0.5) steps five frames. The sum is a rounded double, so a longer wait may
// get one frame more: Pass(1) steps eleven, as ten tenths add up to just under 1. Zero steps none.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.1) Frame::Step(0.1);
}

// The common ground of the tests: data, systems and the screens under test are ready before a test
// body begins.
class QuestScreens : public testing::Test {
protected:
    void SetUp() override {
        // The data tables come first, as the systems and screens made below look up quests and
        // texts in them.
        Yaml::Util::Loader::Load();
        // In the game the systems are made at the title, before the island's screens subscribe to them.
        GameManager::Instance();
        // One frame between the systems and the screens lets the new systems start before anything
        // subscribes to them.
        Frame::Step(0.1);
        // The strip takes room from the page and so changes the layout; it is loaded where a
        // fixture asks for it.
        if (withMenuStrip)
            StartScreens({"quests/", "chapter/", "pvp/", "alarms/", "menu/PortraitBottomMenuGroup"});
        else
            StartScreens({"quests/", "chapter/", "pvp/", "alarms/"});
    }
    // Read once in SetUp. A fixture that wants the strip has to set this before that runs; a later
    // change loads nothing.
    bool withMenuStrip = false;
};

// No category is delivered here, so opening has nothing to show. The refusal must be visible to
// the player as a message, not just as a screen that fails to appear.
TEST_F(QuestScreens, WithoutAnyQuestCategoryTheScreenStaysClosedAndSaysWhy) {
    QuestGroup::Open("");
    Pass(0.5);
    EXPECT_FALSE(UIManager::FindScript<QuestGroup>()->IsOpened());
    // Gathers the texts of the whole message area, since the refusal need not be the first label
    // there. The expected text goes through the same translation call as the screen's, so the
    // check does not depend on the language.
    std::vector<std::string> said;
    for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>()) said.push_back(label->GetText());
    EXPECT_THAT(said, testing::Contains(L10N::T::_("아직 받은 퀘스트가 없습니다.")));
}

// A claim holds its button until an answer comes or the wait for it runs out. Here no answer is
// given, so the release has to come from the timeout.
TEST_F(QuestScreens, AClaimThatGetsNoResultGivesTheButtonBack) {
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    // Progress equal to the goal, 10 of 10, is what makes the reward claimable.
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 10, .GoalCount = 10}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    Pass(0.5);
    auto cards = UIManager::FindScript<QuestGroup>()->MainWidget().Cards();
    ASSERT_FALSE(cards.empty());
    QuestNodeWidget& card = *cards.front();
    // Raising the event stands in for a click. The second one comes while the first claim is still
    // open and must leave the card waiting just the same.
    card.ReceiveButton().Clicked.Raise();
    card.ReceiveButton().Clicked.Raise();
    EXPECT_TRUE(card.IsWaitingForReward()) << "the claim holds the button";
    // One second more than the connection waits for a reply, so the timeout has surely passed.
    Pass(Network::Connection::ReplySeconds + 1);
    EXPECT_FALSE(card.IsWaitingForReward()) << "an unanswered claim must not hold it for good";
}

/// The developer's cheats and score requests that the quest screen sends; nothing reaches a server.
class SentCheats final : public Network::IConnectionHook {
public:
    // The connection is given this object's address, so the object must stay in place until its
    // destructor takes the hook off again.
    SentCheats() { Connections::Frontend().AddHook(this); }
    ~SentCheats() { Connections::Frontend().RemoveHook(this); }

    // The cheats' texts in the order they were sent. A test clears the list before a step to see
    // that step's cheats alone.
    std::vector<std::string> Cheats;
    // Counts from the object's creation and is not reset between steps, so tests compare it with a
    // lower bound.
    int ScoreRequests = 0;

private:
    // Sees a message on its way out. As gives null for a record of another type, so other messages
    // are not noted, yet true is returned for them too: while the hook is on, those requests stay
    // unanswered as well.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* cheat = msg.As<Messages::Cheat>()) Cheats.push_back(cheat->_Cheat);
        if (msg.As<Messages::GetQuestScoreInfos>()) ++ScoreRequests;
        return true;
    }
};

// Control with a click is a developer's shortcut, so both halves of the condition are tried: the
// build and the key.
TEST_F(QuestScreens, ADebugBuildMovesAQuestOnWhenItsCardIsClickedWithControlHeld) {
    // The flag is shared by the whole process. It is put back at the end so that later tests meet
    // the build they expect; the ASSERT that can leave early stands before the first change.
    const bool wasDebug = Debug::IsDebugBuild();
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 2, .GoalCount = 10}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    Pass(0.5);
    auto& screen = *UIManager::FindScript<QuestGroup>();
    ASSERT_FALSE(screen.MainWidget().Cards().empty());
    const Node& card = *screen.MainWidget().Cards().front()->GetNode();
    // Installed after the screen has opened, so the requests of the opening itself are not
    // recorded.
    SentCheats sent;
    struct Case {
        bool debug;
        bool control;
        std::vector<std::string> cheats;
    };
    // On the card the key alone makes the difference, both cases being debug builds. With it the
    // quest moves on by 1; without it no cheat may go out.
    for (const Case& each : {Case{true, true, {"aqp daily_gathering 1"}}, Case{true, false, {}}}) {
        Debug::SetDebugBuild(each.debug);
        sent.Cheats.clear();
        SetKey(KeyCode::LeftControl, each.control);
        Click(card);
        // Released at once, or the key would still be down in the next case and in later tests.
        SetKey(KeyCode::LeftControl, false);
        EXPECT_EQ(sent.Cheats, each.cheats) << "debug " << each.debug << ", control " << each.control;
    }
    sent.Cheats.clear();
    Debug::SetDebugBuild(true);
    SetKey(KeyCode::LeftControl, true);
    // The score bar's handler is called directly, so this part does not depend on where the bar
    // lies on the screen.
    screen.BottomWidget().OnClick();
    SetKey(KeyCode::LeftControl, false);
    EXPECT_EQ(sent.Cheats, std::vector<std::string>{"aqs daily 10"}) << "the score bar adds ten points";
    // A lower bound, because requests made during the card clicks above are counted too.
    EXPECT_GE(sent.ScoreRequests, 1) << "and asks for the new score";
    Debug::SetDebugBuild(false);
    // Cleared so that the cheat of the debug build is not taken for one sent in the release build.
    sent.Cheats.clear();
    SetKey(KeyCode::LeftControl, true);
    screen.BottomWidget().OnClick();
    SetKey(KeyCode::LeftControl, false);
    EXPECT_TRUE(sent.Cheats.empty()) << "a release build ignores the key";
    Debug::SetDebugBuild(wasDebug);
}

// A glow marks a reward that waits for the player. The two updates walk one reward from available
// to taken and the other from not available to available.
TEST_F(QuestScreens, OnlyTheRewardThatCanBeClaimedGlows) {
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    QuestGroup::Open("daily");
    Pass(0.5);
    QuestBottomWidget& bar = UIManager::FindScript<QuestGroup>()->BottomWidget();
    using State = Shared::Quest::QuestScoreRewardState;
    // The glow is an Emphasis found under the marker's button, so its presence is the whole test.
    // Marker 1 belongs to the reward of 20 and marker 2 to the one of 100: a reward's marker is
    // one further on than its place in the list.
    const auto glows = [&bar](int marker) {
        return bar.Markers()[marker]->Button().GetNode()->GetInChildren<Emphasis>() != nullptr;
    };
    // Builds the answer a score request would get and hands it straight to the bar. Score and
    // states are given apart, so the caller has to keep them consistent.
    const auto update = [&bar](int score, State twenty, State hundred) {
        bar.UpdateScoreInfo(
            {.Category = "daily",
             .CurQuestScore = score,
             .QuestScoreRewards = {{.QuestScore = 20, .State = twenty}, {.QuestScore = 100, .State = hundred}}});
    };
    // A score of 30 has passed 20 but not 100, so the first reward alone is open.
    update(30, State::Available, State::NotAvailable);
    Pass(0.5);
    EXPECT_TRUE(glows(1)) << "the reward of 20 waits to be claimed";
    EXPECT_FALSE(glows(2));
    // At 100 the second reward opens, while the first, already collected, must lose its glow
    // although the score still covers it.
    update(100, State::Taken, State::Available);
    // A longer wait than after the first update, so a glow that takes its time to go does not fail
    // the test.
    Pass(2.5);
    EXPECT_FALSE(glows(1)) << "a taken reward no longer glows";
    EXPECT_TRUE(glows(2));
}

// The bar disappears when its score does not come in time, and the list can use its room. When a
// late score brings the bar back, the list must not be left scrolled away from its first card.
TEST_F(QuestScreens, AScoreThatComesAfterItsRequestWasGivenUpBringsBackTheBarOverAListFromItsTop) {
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 2, .GoalCount = 10},
                                            {.Id = "daily_fishing", .Progress = 1, .GoalCount = 3}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    // Long enough for the score request to time out; the quests were set beforehand, so the list
    // itself is there.
    Pass(Network::Connection::ReplySeconds + 1);
    QuestGroup& screen = *UIManager::FindScript<QuestGroup>();
    ASSERT_FALSE(screen.BottomWidget().GetNode()->IsActive()) << "the unanswered score takes the bar away";
    // Distance from the list's top edge down to the first card's, taking corner 1 of both widgets
    // as the top. World positions let two nodes with different parents be compared.
    const auto topGap = [&screen] {
        const Node& list = *screen.MainWidget().GetNode();
        const Node& card = *screen.MainWidget().Cards().front()->GetNode();
        return list.Get<UIWidget>()->WorldCorners()[1].y - card.Get<UIWidget>()->WorldCorners()[1].y;
    };
    // Taken while the bar is away, as the measure for the position after its return.
    const float before = topGap();

    // Raised on the system itself, since the request that would have carried the score is already
    // given up.
    Logic::QuestSystem::Instance()->QuestScoreInfosUpdated.Raise({.Category = "daily", .CurQuestScore = 10});
    Pass(0.5);
    EXPECT_TRUE(screen.BottomWidget().GetNode()->IsActive());
    // A list that changes its size may settle slightly differently, hence the tolerance of 2; a
    // card scrolled out would miss by far more.
    EXPECT_NEAR(topGap(), before, 2) << "the first card stays at the list's top";
}

// While its score is asked for the score bar switches its spinner on to fade in; clearing the spinner first, which
// puts it away, must not undo that.
TEST_F(QuestScreens, TheScoreBarSwitchesItsSpinnerOnWhileTheScoreIsAskedFor) {
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    const Messages::Quests quests{.Category = "daily", .Todos = {{.Id = "daily_gathering", .GoalCount = 10}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    // The wait has to outlast the fade but end before the request times out, because the bar is
    // taken away then.
    Pass(0.5);
    const Node& spinner = *UIManager::FindScript<QuestGroup>()->BottomWidget().GetNode()->Find("Loading");
    // IsActiveSelf reads the spinner's own switch, whatever its parents do; the alpha below then
    // shows that the fade ran as well.
    EXPECT_TRUE(spinner.IsActiveSelf()) << "the spinner switched on";
    EXPECT_GT(spinner.Get<UIWidget>()->GetAlpha(), 0.9f) << "and faded in";
}

// Stopping must not lose the card. Set puts one in the queue, Play starts it, and after Stop
// nothing plays while one is queued again.
TEST_F(QuestScreens, AStoppedQuestFinishedCardStillPlaysLater) {
    // Looking the group up creates it, which has to happen before its effect can be found by name.
    ASSERT_NE(UIManager::FindScript<ChapterGroup>(), nullptr) << "made on first use";
    auto& effect = Named<QuestFinishedEffect>("QuestFinished");
    effect.Set({.Category = "sunset", .QuestId = "plant_crop"});
    effect.Play();
    ASSERT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying()) << "a stopped card leaves room for the next";
    EXPECT_EQ(effect.QueuedCount(), 1) << "and waits to play again";
}

// Cards of every kind play one at a time, in the order they were asked for; a kind past the last is the last, and a
// guide event with a single chapter text has no subtitle.
TEST_F(QuestScreens, ChapterCardsOfAllKindsTakeTurnsInTheOrderAsked) {
    auto* chapters = UIManager::FindScript<ChapterGroup>();
    ASSERT_NE(chapters, nullptr);
    // Time for the curtain to go; the group counts as visible after that, and cards are asked for
    // from then on.
    Pass(0.5);
    ASSERT_TRUE(chapters->IsVisible()) << "shown once the curtain is gone";
    auto guide = std::make_shared<Logic::PlayGuide::GuideEvent>();
    guide->Chapter = {"Only a title"};
    // The handler is called as the guide system's event would call it, here without a sender. Its
    // one text becomes the title and the subtitle stays empty.
    chapters->PlayGuideSystem_EventChanged(nullptr, guide);
    chapters->Show("Second title", "second", 0);
    // A name's place is the kind's number: 0 is Chapter, 1 Mission, 2 Match. The 7 asked for below
    // lies past the end and must come out as Match.
    const char* const kinds[] = {"Chapter", "Mission", "Match"};
    std::vector<std::string> seen;
    // Notes a card when it differs from the last one noted, so a card that plays for many frames
    // is entered once. Two kinds playing together would be entered by turns, and the final list
    // would not match.
    const auto look = [&] {
        for (const char* kind : kinds) {
            auto& effect = Named<ChapterEffect>(kind);
            if (!effect.IsPlaying()) continue;
            Node& card = *effect.GetNode();
            const std::string shown = std::string(kind) + ": " + card.Find("Out/Title")->Get<UILabel>()->GetText() +
                                      " / " + card.Find("Out/Subtitle")->Get<UILabel>()->GetText();
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        }
    };
    // The first card is already running when the next two are asked for, so they have to queue
    // behind it and behind the second title.
    Frame::Step(0.1);
    look();
    chapters->Show("Mission done", "well done", 1);
    chapters->Show("Match over", "", 7);
    // 600 frames of a tenth are about a minute, room for the four cards to play one after another.
    for (int frame = 0; frame < 600; ++frame) {
        Frame::Step(0.1);
        look();
    }
    EXPECT_THAT(seen, testing::ElementsAre("Chapter: Only a title / ", "Chapter: Second title / second",
                                           "Mission: Mission done / well done", "Match: Match over / "));
}

TEST_F(QuestScreens, AQuestThatOpensAChapterShowsTheChapterCard) {
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "sunset"}}});
    // The lookup creates the group, which has to be listening before the quest starts, or the
    // announcement would pass it by.
    ASSERT_NE(UIManager::FindScript<ChapterGroup>(), nullptr);
    auto& chapter = Named<ChapterEffect>("Chapter");
    Connections::Frontend().Handle(Messages::QuestStarted{.Category = "sunset", .Quests = {{.Id = "light_fire"}}});
    ASSERT_EQ(chapter.QueuedCount(), 1) << "the quest's chapter is announced";
    // Started by hand instead of waiting for the group to give the card its turn.
    chapter.Play();
    Node& card = *chapter.GetNode();
    // The expected texts come from the quest's own data, so rewording the quest does not break the
    // test.
    const auto& quest = *Yaml::QuestsYml::Get("light_fire");
    EXPECT_EQ(card.Find("Out/Title")->Get<UILabel>()->GetText(), quest.ChapterSubject.ToString()) << "the chapter";
    EXPECT_EQ(card.Find("Out/Subtitle")->Get<UILabel>()->GetText(), quest.Description.ToString())
        << "under it the quest";
}

// With a total of 0 the share of survivors is 0 divided by 0, which has no value. The gauge has to
// settle on full; a NaN would fail the last comparison, as it equals nothing.
TEST_F(QuestScreens, ASurvivorGaugeOfAGameThatBeganWithNobodyIsFull) {
    // The HUD's own counter, subscribed to the system as it is in the game.
    auto* widget = Scene::Find<PvpIslandSurvivorCountWidget>(Inactive::Include);
    ASSERT_NE(widget, nullptr);
    // The counter may start switched off, which is also why the search above includes inactive
    // nodes.
    widget->GetNode()->SetActive(true);
    Connections::Frontend().PushPacket(Messages::S02PVPStatus{.RemainSurvivorCount = 0});
    Pass(0.2);
    ASSERT_EQ(PvpIslandSystem::Instance()->TotalPlayerCount(), 0) << "the first count is the match's total";
    EXPECT_EQ(widget->GetNode()->Find("Count")->Get<UILabel>()->GetText(), "0") << "the counter heard it";
    EXPECT_EQ(widget->GetNode()->Find("Bar/Fill")->Get<UISprite>()->GetFillAmount(), 1.f);
}

// The developer's aids play a made-up match: counts that come through the connection as the server's would, and a
// win's result.
TEST_F(QuestScreens, TheMadeUpSurvivorCountsAndWinShowAsARealMatchWould) {
    auto* widget = Scene::Find<PvpIslandSurvivorCountWidget>(Inactive::Include);
    ASSERT_NE(widget, nullptr);
    // Switched off first, so that the check below proves that the made-up counts bring the counter
    // up by themselves.
    widget->GetNode()->SetActive(false);
    std::vector<int> heard;
    PvpIslandSystem& game = *PvpIslandSystem::Instance();
    // Added before the counts begin, or the first one, 7, would be missed. The list keeps their
    // order: 7 sets the total and 2 is what is left.
    game.PlayerCountUpdated.Add(widget, [&](int survivors) { heard.push_back(survivors); });
    widget->TestAlertCounter();
    EXPECT_TRUE(widget->GetNode()->IsActiveSelf()) << "the counter shows itself";
    Pass(0.2);
    EXPECT_THAT(heard, testing::ElementsAre(7, 2)) << "two of seven left: an alert";
    EXPECT_EQ(game.TotalPlayerCount(), 7) << "the first count is the match's total";

    auto& result = *UIManager::FindScript<PvpIslandResultGroup>();
    result.TestResult();
    // The win's card plays first and the result opens after it, so the wait has to cover both.
    Pass(12);
    ASSERT_TRUE(result.IsOpened()) << "the result follows the win's card";
    Node& card = *result.GetNode()->FindDescendant("Card");
    EXPECT_EQ(card.FindDescendant("Title")->Get<UILabel>()->GetText(), L10N::T::_("난투 승리"));
    EXPECT_THAT(card.FindDescendant("Result")->Get<UILabel>()->GetText(), testing::HasSubstr("[c]20</kv>"));
}

// The alarm counts distinct quests. Which notice counts depends on the quest: one that finishes by
// itself on the finished notice, another on reaching its goal, and a chapter's not at all.
TEST_F(QuestScreens, QuestsThatReachTheirGoalStackOnOneAlarmCountedOnceEach) {
    auto& quests = *Logic::QuestSystem::Instance();
    // A notice of 3 out of 3, so that the id and the finished flag alone decide whether it counts.
    const auto reach = [&](const std::string& id, bool finished) {
        quests.QuestProceeded.Raise({.QuestId = id, .Progress = 3, .GoalCount = 3, .Finished = finished});
    };
    // Skips labels that are switched off, as those may still hold a text that nobody sees.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive()) texts.push_back(label->GetText());
        return texts;
    };
    // Three notices that must raise nothing: 2 of 3 is short of the goal, the second reports a
    // claim, and the third belongs to a chapter.
    quests.QuestProceeded.Raise({.QuestId = "daily_gathering", .Progress = 2, .GoalCount = 3});
    reach("daily_fishing", true);
    reach("light_fire", false);
    Pass(0.2);
    EXPECT_FALSE(UIManager::Alarm()->HasNotify("QuestSucceed", true))
        << "neither a quest short of its goal, nor the claim of one that is not finished by itself, nor a chapter's";

    // Four notices for three quests, as daily_fishing comes twice. The alarm names the first and
    // counts the others: 3 less 1 gives the 2 in the expected text.
    reach("daily_gathering", false);
    reach("daily_fishing", false);
    reach("daily_cooking", true);
    reach("daily_fishing", false);
    Pass(0.2);
    const std::string subject = Yaml::QuestsYml::Get("daily_gathering")->Subject.ToString();
    EXPECT_THAT(shown(), testing::Contains(L10N::T::_("<em>{0}</em> 외 {1}개 퀘스트 완료", subject, 2)))
        << "three quests, the first named: one that finishes by itself counts on its finished notice";
}

// Two lists are in play, and the one that arrives late belongs to the tab the player has left. It
// must not replace or join the cards of the tab now chosen.
TEST_F(QuestScreens, AListThatComesAfterAnotherTabWasChosenIsNotShown) {
    Connections::Frontend().Handle(
        Messages::QuestCategories{.Categories = {{.Category = "daily"}, {.Category = "weekly"}}});
    const Messages::Quests weekly{.Category = "weekly", .Todos = {{.Id = "weekly_building", .GoalCount = 5}}};
    // The weekly list is there beforehand, so changing to that tab needs no answer.
    Logic::QuestSystem::Instance()->GetCategory("weekly")->SetQuests(&weekly);
    // The daily list is asked for, and waits.
    const SentCheats sent;
    QuestGroup::Open("daily");
    Pass(0.2);
    QuestGroup& screen = *UIManager::FindScript<QuestGroup>();
    ASSERT_TRUE(screen.IsOpened());
    // Proof that the daily list is really still awaited; without it the late arrival below would
    // test nothing.
    ASSERT_TRUE(screen.MainWidget().GetNode()->Find("Loading")->IsActiveSelf());
    QuestGroup::Open("weekly");
    Pass(0.2);
    const Messages::Quests daily{
        .Category = "daily",
        .Todos = {{.Id = "daily_gathering", .GoalCount = 3}, {.Id = "daily_fishing", .GoalCount = 3}}};
    // The daily list arrives now, after the change of tab.
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&daily);
    Pass(0.2);
    std::vector<std::string> ids;
    for (const QuestNodeWidget* card : screen.MainWidget().Cards()) ids.push_back(card->QuestId);
    // The exact list is compared, so a daily card added beside the weekly one fails as well as one
    // in its place.
    EXPECT_THAT(ids, testing::ElementsAre("weekly_building"));
}

// The chapter screen has to hear of the reward on its own, since the quest screen is closed and
// cannot pass it on.
TEST_F(QuestScreens, TheRewardOfAChaptersLastQuestGoesToTheChapterScreenAlsoWithTheQuestsClosed) {
    ASSERT_FALSE(UIManager::FindScript<QuestGroup>()->IsOpened());
    ASSERT_NE(UIManager::FindScript<ChapterGroup>(), nullptr) << "made on first use";
    auto& finished = Named<QuestFinishedEffect>("QuestFinished");
    // Waiting and playing cards are counted together: the new card may start at once and leave the
    // queue, and the sum still grows by one.
    const int before = finished.QueuedCount() + (finished.IsPlaying() ? 1 : 0);
    Logic::QuestSystem::Instance()->Rewarded.Raise({.Category = "sunset", .QuestId = "plant_crop"});
    EXPECT_EQ(finished.QueuedCount() + (finished.IsPlaying() ? 1 : 0), before + 1);
    const ReceiveRewardsPopup* popup = ReceiveRewardsPopup::Queue();
    // The popup may not exist yet, which is as good as an empty queue.
    EXPECT_TRUE(!popup || popup->QueuedCount() == 0) << "not the reward popup";
}

} // namespace
} // namespace Tarvish::Testing

namespace Tarvish::Testing {

// A quest's end: none (no time shown, claimable), still ahead (the time left), or past (expired, no claim).
TEST_F(QuestScreens, AQuestsCardSaysWhenItEndsAndAnExpiredOneCannotBeClaimed) {
    // Read once, so that the ends ahead and past are measured from the same moment.
    const double now = Connections::Frontend().GetPredictedServerTime();
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    // The three quests are complete at 1 of 1 and differ in their end alone: 0 stands for none,
    // now + 7200 lies two hours ahead, now - 60 passed a minute ago.
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 1, .GoalCount = 1, .EndAt = 0},
                                            {.Id = "daily_fishing", .Progress = 1, .GoalCount = 1, .EndAt = now + 7200},
                                            {.Id = "daily_cooking", .Progress = 1, .GoalCount = 1, .EndAt = now - 60}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    Pass(0.5);
    // Looked up by id, so the test does not depend on the order in which the screen sorts its
    // cards.
    std::map<std::string, QuestNodeWidget*> cards;
    for (QuestNodeWidget* card : UIManager::FindScript<QuestGroup>()->MainWidget().Cards()) cards[card->QuestId] = card;
    // Stops the test if a card is missing; indexing the map with an absent id would add a null
    // pointer that the lines below follow.
    ASSERT_EQ(cards.size(), 3u);
    const auto time = [](QuestNodeWidget* card) {
        return card->GetNode()->FindDescendant("Time")->Get<UILabel>()->GetText();
    };
    const std::string expired = L10N::T::_("만료");
    EXPECT_EQ(time(cards["daily_gathering"]), "") << "no end";
    EXPECT_FALSE(cards["daily_gathering"]->ReceiveButton().IsDisabled());
    // The time left runs on while the test does, so its exact wording is not compared: some text,
    // and not the one for expired.
    EXPECT_THAT(time(cards["daily_fishing"]),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Not(testing::HasSubstr(expired))));
    EXPECT_FALSE(cards["daily_fishing"]->ReceiveButton().IsDisabled());
    EXPECT_EQ(time(cards["daily_cooking"]), expired) << "an end in the past";
    EXPECT_TRUE(cards["daily_cooking"]->ReceiveButton().IsDisabled()) << "an expired quest's reward is not claimed";
}

/// A phone held upright, with the menu's strip along the foot of the screen as in the game.
using UprightQuestScreen = UprightPhone<QuestScreens>;

// The strip takes its room once the screen has laid its page out: the cards and the score bar move into the smaller
// page, the first card under the chosen tab rather than under it, the score bar whole above the strip.
TEST_F(UprightQuestScreen, ThePageFollowsItsRoomSoTheFirstCardStandsUnderTheTabs) {
    Connections::Frontend().Handle(
        Messages::QuestCategories{.Categories = {{.Category = "daily"}, {.Category = "weekly"}}});
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 2, .GoalCount = 10}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    Pass(0.5);
    QuestGroup& screen = *UIManager::FindScript<QuestGroup>();
    // Gives the bar its score, so that it is shown and laid out when the boxes are measured.
    Logic::QuestSystem::Instance()->QuestScoreInfosUpdated.Raise({.Category = "daily", .CurQuestScore = 10});
    Pass(0.5);
    Node& root = *screen.GetNode();
    // Boxes are measured in the root's space, so that parts with different parents can be
    // compared. The y axis points up: Max.y is a part's top, Min.y its foot.
    const auto box = [&](const Node& node) { return Ref(node.Get<UIRect>())->BoxIn(&root); };
    const Box2 tabs = box(*root.Find("Content/Tabs"));
    const Box2 page = box(*root.Find("Content/Page"));
    ASSERT_FALSE(screen.MainWidget().Cards().empty());
    const Box2 card = box(*screen.MainWidget().Cards().front()->GetNode());
    // The card's top may touch the foot of the tabs but not pass it.
    EXPECT_LE(card.Max.y, tabs.Min.y) << "the first card from " << card.Max.y << " under the tabs from " << tabs.Min.y;
    // The list and the score bar both have to lie inside the page from top to foot; half a unit is
    // allowed for rounding.
    for (const char* part : {"Content/Page/Contents/Quests", "Content/Page/Contents/Score"}) {
        const Box2 shown = box(*root.Find(part));
        EXPECT_TRUE(shown.Min.y >= page.Min.y - 0.5f && shown.Max.y <= page.Max.y + 0.5f)
            << part << " from " << shown.Min.y << " to " << shown.Max.y << " in the page from " << page.Min.y << " to "
            << page.Max.y;
    }
}

} // namespace Tarvish::Testing
