/*
 * Checks the notices that pass over the game: short messages, major and minor notifications,
 * stronghold banners, scrolling news and the box for a failed save. Time is driven by hand: a test
 * shows something, Pass steps the frames, and the labels under a named node are read back. Two
 * fixtures start just the alarm and popup screens; the island tests land in a running session and
 * also use packets, events, the menu and a popup. Waits are chosen against the durations given to
 * the notices, so changing either alters what a test sees.
 */
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/social/Notifications.h"
#include "support/client/GameScreens.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/alarms/AlarmNewsWidget.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"
#include "ui/screens/alarms/AlarmScrollNotifyQueue.h"
#include "ui/screens/alarms/AlarmWar.h"
#include "ui/screens/alarms/MessageClearance.h"
#include "ui/screens/alarms/SaveFailure.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Runs whole frames of 0.05 seconds, at least as long as asked. Pass(0.1) makes two; over longer
// waits the rounding of the sum can add one, as ten steps come to just under 0.5 and Pass(0.5)
// makes eleven.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// The texts come in the order the labels are found under the node, which the tests comparing with
// ElementsAre rely on. They are the labels' own strings, so markup in them is still there to
// compare.
std::vector<std::string> TextsUnder(std::string_view name) {
    std::vector<std::string> texts;
    for (const UILabel* label : Named(name).GetAllInChildren<UILabel>()) texts.push_back(label->GetText());
    return texts;
}

/// A full screen opened under the notices, as the friends screen is.
UIBase& OpenAFullScreen() {
    Node* screen = Templates::Instantiate("ui/frames/fullscreen", Named("Major").Parent()->Parent());
    screen->Name = "AFullScreen";
    screen->Get<UIBase>()->Init(UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen));
    EXPECT_TRUE(screen->Get<UIBase>()->Open());
    return *screen->Get<UIBase>();
}

/// The major notice just sent takes a tap only while it stands shown: sliding in, and fading out where it stood, it
/// only passes over what a player tapped there, such as a search field under it.
void ExpectATapOnlyWhileTheNoticeStands() {
    // Call this straight after a notice has been sent, with no other standing: the waits count
    // from its start. At 0.1 seconds it is sliding, at 0.5 it stands. A notice of about one second
    // suits, since the loop below gives it at most 100 frames, or 5 seconds, to end.
    Node& box = *Named("Major").Find("Box");
    const auto tapped = [&] { return EventCamera::Raycast(ScreenCenterOf(box)) == &box; };
    const auto place = [&] { return box.Get<UIWidget>()->CalculateBounds(box.Parent()); };
    Pass(0.1);
    ASSERT_TRUE(box.IsActive());
    EXPECT_FALSE(tapped()) << "sliding in";
    Pass(0.4);
    EXPECT_TRUE(tapped()) << "shown";
    const Bounds shown = place();
    const auto* notice = box.Get<AlarmNotifyWidget>();
    for (int frame = 0; frame < 100 && notice->IsShown(); ++frame) Frame::Step(0.05);
    // One frame more brings the box into its fade; the node must still be active then, or there
    // would be nothing to tap or to measure.
    Frame::Step(0.05);
    ASSERT_TRUE(box.IsActive() && !notice->IsShown()) << "fading out";
    EXPECT_FALSE(tapped()) << "fading out";
    EXPECT_EQ(place().Min, shown.Min) << "fading where it stood";
    EXPECT_EQ(place().Max, shown.Max) << "fading where it stood";
}

// Starts only the screens of the alarms and popups, without an island, and makes the alarms
// beforehand so that their named nodes can be found before a test shows anything.
class Alarms : public testing::Test {
protected:
    // The notices are made the first time something shows one. The popups are there, as in the game, whose places the
    // major notice keeps clear of.
    void SetUp() override {
        StartScreens({"alarms/", "popups/"});
        UIManager::Alarm();
    }
    static AlarmGroup& Hub() { return *UIManager::Alarm(); }
};

TEST_F(Alarms, MessagesMergeByKeyOrTextAndWaitForRoom) {
    // Key and text are the same here. Three messages have room, so D waits and starts its own 2
    // seconds only when one before it goes.
    for (const char* text : {"A", "B", "C", "D"}) UIManager::SystemMsg(text, text, 2);
    UIManager::SystemMsg("");
    Pass(0.5);
    // The first merges by its key and changes the words in place; the second has no key and merges
    // with the C already there by its text. Neither makes a new box, so the order stays A, B, C,
    // and D is still waiting.
    UIManager::SystemMsg("A", "A again", 2);
    UIManager::SystemMsg("C", 2);
    EXPECT_THAT(TextsUnder("Messages"), ElementsAre("A again", "B", "C"));
    Pass(2);
    EXPECT_THAT(TextsUnder("Messages"), ElementsAre("D"));
    Pass(2);
    EXPECT_THAT(TextsUnder("Messages"), IsEmpty());
}

TEST_F(Alarms, MessagesRiseClearOfAMarkedNameWhileItShowsAndSettleBackAfter) {
    Node& messages = Named("Messages");
    // A name where the first message would stand, as the one over an open ring does.
    Node* name = Node::Create("Name", messages.Parent());
    name->Add<UIWidget>()->SetDimensions(320, 36);
    name->SetPosition(messages.Position() + Vector3(0, -30, 0));
    name->Add<MessageClearance>();
    UIManager::SystemMsg("covered?", 10);
    Pass(0.5);
    const auto* box = messages.GetInChildren<AlarmMessageWidget>();
    ASSERT_NE(box, nullptr);
    const auto overlaps = [&] {
        // Both bounds are taken in the box's space so that their heights can be compared; edges
        // that merely touch do not count as overlapping.
        const Bounds around = name->Get<UIWidget>()->CalculateBounds(box->GetNode());
        const Bounds own = box->GetNode()->Get<UIWidget>()->CalculateBounds(box->GetNode());
        return around.Min.y < own.Max.y && around.Max.y > own.Min.y;
    };
    EXPECT_FALSE(overlaps());
    EXPECT_GT(box->GetNode()->LocalPosition().y, 0);

    name->SetActive(false);
    Pass(1);
    EXPECT_FLOAT_EQ(box->GetNode()->LocalPosition().y, 0);
    // Once it shows again over the box, the box makes way again.
    name->SetActive(true);
    Pass(1);
    EXPECT_FALSE(overlaps());
}

TEST_F(Alarms, AtABerthTheNewestMessageStandsOnItsMiddleAsWideAsItAtMostAndSettlesBackAfter) {
    Node& messages = Named("Messages");
    // A gap between a list's buttons, below and aside of where the messages stand.
    Node* berth = Node::Create("Berth", messages.Parent());
    berth->Add<UIWidget>()->SetDimensions(420, 56);
    berth->SetPosition(messages.Position() + Vector3(60, -400, 0));
    // With Berth set the marked widget is a place to stand in rather than one to keep clear of.
    berth->Add<MessageClearance>()->Berth = true;
    UIManager::SystemMsg("older", 10);
    UIManager::SystemMsg("a message long enough to be wrapped to the berth's width rather than run past it", 10);
    Pass(1);
    const auto boxes = messages.GetAllInChildren<AlarmMessageWidget>();
    ASSERT_EQ(boxes.size(), 2u);
    const Bounds at = berth->Get<UIWidget>()->CalculateBounds(berth);
    const Bounds newest = boxes[1]->GetNode()->Get<UIWidget>()->CalculateBounds(berth);
    EXPECT_NEAR(newest.Center().x, at.Center().x, 1);
    EXPECT_NEAR(newest.Center().y, at.Center().y, 1);
    EXPECT_LE(newest.Size().x, at.Size().x + 0.5f);
    const Bounds older = boxes[0]->GetNode()->Get<UIWidget>()->CalculateBounds(berth);
    EXPECT_GT(older.Min.y, newest.Min.y) << "the older one above it";

    berth->SetActive(false);
    // Both messages last 10 seconds and 3 have gone by the end of this wait, so the older box is
    // still there to settle at its resting place, zero on both axes.
    Pass(2);
    EXPECT_FLOAT_EQ(boxes[0]->GetNode()->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(boxes[0]->GetNode()->LocalPosition().y, 0);
}

TEST_F(Alarms, MajorNotificationsTakeTurnsAndATapFollowsOneUp) {
    bool followed = false;
    // Four notices are sent before a frame runs. The second with key b replaces the stale words
    // while they wait, and c is withdrawn before its turn, so first is followed by second. At 60
    // seconds each, only the tap can end a turn within this test.
    Hub().ShowNotify("first", "alarm_memo", true, 60, {&Hub(), [&] { followed = true; }}, "a");
    Hub().ShowNotify("stale", "alarm_memo", true, 60, {}, "b");
    Hub().ShowNotify("withdrawn", "alarm_memo", true, 60, {}, "c");
    Hub().ShowNotify("second", "alarm_memo", true, 60, {}, "b");
    Hub().HideNotify("c", true);
    Pass(0.5);
    EXPECT_THAT(TextsUnder("Major"), ElementsAre("first"));
    EXPECT_TRUE(Hub().HasNotify("b", true));

    Click(*Named("Major").Find("Box"));
    Pass(1);
    EXPECT_TRUE(followed);
    EXPECT_THAT(TextsUnder("Major"), ElementsAre("second"));
}

TEST_F(Alarms, OverAFullScreenAMajorNotificationStandsAtTheFootOfTheScreen) {
    const UIWidget& screenArea = *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    // Measured anew at each call and in the space of the full screen area, where y grows upwards,
    // so that top and foot can be told by the area's middle.
    const auto box = [&] { return Named("Major").Find("Box")->Get<UIWidget>()->CalculateBounds(screenArea.GetNode()); };
    const Bounds whole = screenArea.CalculateBounds(screenArea.GetNode());
    Hub().ShowNotify("on the island", "alarm_memo", true, 1, {}, "a");
    Pass(0.5);
    EXPECT_GT(box().Max.y, whole.Center().y) << "on the island it stands at the top";
    // The notice lasts one second and is gone after these two waits, so the next one is placed
    // afresh with the screen open.
    Pass(1.5);

    OpenAFullScreen();
    Hub().ShowNotify("over a screen", "alarm_memo", true, 1, {}, "b");
    Pass(0.5);
    ASSERT_THAT(TextsUnder("Major"), ElementsAre("over a screen"));
    EXPECT_LT(box().Max.y, whole.Center().y) << "below the screen's tabs and fields";
    EXPECT_GE(box().Min.y, whole.Min.y) << "on the screen";
    Pass(1);

    Hub().ShowNotify("passing by", "alarm_memo", true, 1, {}, "c");
    ExpectATapOnlyWhileTheNoticeStands();
}

/// A phone held upright.
class UprightAlarms : public testing::Test {
protected:
    void SetUp() override {
        // Platform and resolution are set before the screens start, so that they are made for a
        // phone of 720 by 1280, taller than wide.
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        StartScreens({"alarms/", "popups/"});
        UIManager::Alarm();
    }
    // The installed platform is global. The destructor takes it down again, as it runs after each
    // test of this fixture, also one that stopped at a failed assertion.
    ~UprightAlarms() override { Platform::Install(nullptr); }
};

TEST_F(UprightAlarms, OverAFullScreenAMajorNotificationStandsInTheTitleBarBesideTheTitle) {
    ASSERT_TRUE(UIManager::IsPortraitScreen());
    const UIWidget& screenArea = *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    const auto bounds = [&](const Node& node) { return node.Get<UIWidget>()->CalculateBounds(screenArea.GetNode()); };
    UIBase& screen = OpenAFullScreen();
    UITitleWidget& bar = *screen.GetNode()->GetInChildren<UITitleWidget>();
    const Bounds whole = screenArea.CalculateBounds(screenArea.GetNode());
    const Bounds content = bounds(*screen.GetNode()->Find("Content"));
    const auto titleEnd = [&] {
        // The printed width is in the label's own units and the bounds in the screen's, so it is
        // scaled by their ratio: 100 printed of a label 400 wide, drawn 200 wide on the screen,
        // ends 100 * 200 / 400 = 50 after its left edge.
        const Bounds label = bounds(*bar.TitleLabel->GetNode());
        return label.Min.x + bar.TitleLabel->PrintedSize().x * label.Size().x / bar.TitleLabel->LocalSize().x;
    };
    const Node& box = *Named("Major").Find("Box");
    bar.SetTitle("Friends");
    UIManager::Alarm()->ShowNotify("over a screen", "alarm_memo", true, 1, {}, "b");
    Pass(0.5);
    ASSERT_THAT(TextsUnder("Major"), ElementsAre("over a screen"));
    // The screen's tabs and fields start at the top of its content, and its buttons and the menu's row hold the foot.
    EXPECT_GE(bounds(box).Min.y, content.Max.y) << "in the title bar, clear of the tabs and fields";
    EXPECT_LE(bounds(box).Max.y, whole.Max.y) << "on the screen";
    EXPECT_GT(bounds(box).Min.x, titleEnd()) << "clear of the title";
    EXPECT_LT(bounds(box).Max.x, bounds(*bar.GetNode()->Find("Close")).Min.x) << "clear of the close button";
    Pass(1);

    // A title that leaves no room beside it has the notice over the bar's left end, still clear of the content.
    bar.SetTitle("A title so long that it leaves a notice no room beside it");
    UIManager::Alarm()->ShowNotify("beside a long title", "alarm_memo", true, 1, {}, "d");
    Pass(0.5);
    ASSERT_THAT(TextsUnder("Major"), ElementsAre("beside a long title"));
    EXPECT_GE(bounds(box).Min.y, content.Max.y) << "in the title bar";
    EXPECT_GE(bounds(box).Min.x, whole.Min.x) << "on the screen";
    Pass(1);

    UIManager::Alarm()->ShowNotify("passing by", "alarm_memo", true, 1, {}, "c");
    ExpectATapOnlyWhileTheNoticeStands();
}

TEST_F(Alarms, TheMinorStackDropsItsOldestAndMergesByKey) {
    // Room for four boxes, whichever interface's layout the stack has.
    Named<UIWidget>("Minor").SetHeight(260);
    // The queue has to be told of the new height; it decides how many boxes fit before the oldest
    // is dropped.
    Named<AlarmScrollNotifyQueue>("Minor").RefreshVisibleHeight();
    for (const char* text : {"1", "2", "3", "4", "5", "6"}) Hub().ShowNotify(text, "alarm_memo", false, 3, {}, text);
    Pass(1);
    // Merging by the key 5 changes words and time in place, so no box is dropped for it. The
    // others have 3 seconds from the start and are gone after the 4 that pass in all, while this
    // one runs 5 from here.
    Hub().ShowNotify("five", "alarm_memo", false, 5, {}, "5");
    EXPECT_THAT(TextsUnder("Minor"), UnorderedElementsAre("3", "4", "five", "6"));
    Pass(3);
    EXPECT_THAT(TextsUnder("Minor"), ElementsAre("five"));
}

TEST_F(Alarms, AStrongholdsBannerStopsTheOneBeforeAndComesBackInItsOwnCopy) {
    using Banner = AlarmWar::BannerType;
    AlarmWar& war = Hub().War();
    Node& under = *war.GetNode();
    // A banner or label that is missing reads as (none), so it fails a comparison instead of
    // stopping the run on a null node.
    const auto label = [&](std::string_view banner, std::string_view name) {
        Node* copy = under.Find(banner);
        Node* text = copy ? copy->FindDescendant(name) : nullptr;
        return text && text->Get<UILabel>() ? text->Get<UILabel>()->GetText() : std::string("(none)");
    };
    war.Show(Banner::Occupied);
    Node* occupied = under.Find("Occupied");
    ASSERT_TRUE(occupied && occupied->IsActiveSelf());
    EXPECT_EQ(label("Occupied", "Label_Subject"), L10N::T::_("거점 점령"));
    EXPECT_EQ(label("Occupied", "Label_Comment"), L10N::T::_("거점을 점령했습니다!"));

    war.Show(Banner::DefenceSuccess);
    // No frame runs between the two calls, so the earlier banner must be off by the time Show
    // returns.
    EXPECT_FALSE(occupied->IsActiveSelf()) << "stopped at once";
    ASSERT_TRUE(under.Find("DefenceSuccess") && under.Find("DefenceSuccess")->IsActiveSelf());
    war.Show(Banner::DefenceSuccess);
    const auto copies =
        std::ranges::count_if(under.Children(), [](const Node* child) { return child->Name == "DefenceSuccess"; });
    EXPECT_EQ(copies, 1) << "the same copy plays again";

    // The tribe is named as its players wrote it, not read as markup.
    war.Show(Banner::OtherOccupied, std::nullopt, std::vector<std::string>{"[b]Herons"});
    EXPECT_FALSE(under.Find("DefenceSuccess")->IsActiveSelf());
    EXPECT_EQ(label("OtherOccupied", "Label_Subject"), L10N::T::_("전쟁 종료"));
    EXPECT_EQ(
        label("OtherOccupied", "Label_Comment"),
        L10N::T::Format(L10N::T::_("<em>{0}</em> 부족이 거점 점령에 성공하였습니다."), EscapeMarkup("[b]Herons")));
}

TEST_F(Alarms, AStrongholdsBannerWritesWhatItSaysToTheChatAsItStarts) {
    using Banner = AlarmWar::BannerType;
    const auto lastLine = [] {
        const auto& lines = SocialSystem::Instance()->ChattingList();
        return lines.empty() ? std::string("(none)") : lines.back()->FindText();
    };
    const auto said = [](const char* subject, const std::string& comment) {
        return Concat(L10N::T::_(subject), " ", comment);
    };
    Hub().War().Show(Banner::Occupied);
    ASSERT_EQ(lastLine(), said("거점 점령", L10N::T::_("거점을 점령했습니다!"))) << "the first showing too";
    EXPECT_EQ(SocialSystem::Instance()->ChattingList().back()->Type, Shared::Chat::ChannelType::System);

    // Two tribes follow each other with the same banner type, so a line made from the words of the
    // earlier showing would still name Herons when Gulls is shown. The line is read with no frame
    // in between, so Show itself has to write it.
    for (const char* tribe : {"Herons", "Gulls"}) {
        Hub().War().Show(Banner::OtherOccupied, std::nullopt, std::vector<std::string>{tribe});
        EXPECT_EQ(
            lastLine(),
            said("전쟁 종료", L10N::T::Format(L10N::T::_("<em>{0}</em> 부족이 거점 점령에 성공하였습니다."), tribe)))
            << "the tribe of this showing, not of the one before";
    }
}

TEST_F(Alarms, AMinorNoticePushedUpTakesATapOnlyOnceItStandsAgain) {
    Hub().ShowNotify("older", "alarm_memo", false, 30, {}, "older");
    Pass(1);
    // Looked up by key each time, so it does not matter where the queue keeps the box once a newer
    // one is in. Null means it is gone.
    const auto older = [] {
        for (AlarmNotifyWidget* box : Named("Minor").GetAllInChildren<AlarmNotifyWidget>())
            if (box->Key() == "older") return box->GetNode();
        return static_cast<Node*>(nullptr);
    };
    ASSERT_NE(older(), nullptr);
    const auto tapped = [&] { return EventCamera::Raycast(ScreenCenterOf(*older())) == older(); };
    EXPECT_TRUE(tapped()) << "standing";

    Hub().ShowNotify("newer", "alarm_memo", false, 30, {}, "newer");
    Pass(0.1);
    EXPECT_FALSE(tapped()) << "pushed up by the newer one";
    Pass(0.5);
    EXPECT_TRUE(tapped()) << "standing in its new place";

    // The key newer is already there, so its box is changed in place and the older one has no way
    // to go. A tap must still reach the older one in the very next frame.
    Hub().ShowNotify("newer again", "alarm_memo", false, 30, {}, "newer");
    Frame::Step(0.05);
    EXPECT_TRUE(tapped()) << "laid out again where it stands";
}

TEST_F(Alarms, NewsWaitForTheirStartAndTakeTurns) {
    auto& news = Named<AlarmNewsWidget>("News");
    // Both start in one second and have a period of 50, so within this test each passes once. At
    // 0.8 seconds nothing shows, by 1.8 a is on its way, by 7.8 b has taken over and by 14.8 the
    // bar is empty. The line break becomes a space, as the news run in one line.
    news.Register("a", "one\nline", Time::Now() + 1, Time::Now() + 100, 50);
    news.Register("b", "two", Time::Now() + 1, Time::Now() + 100, 50);
    Pass(0.8);
    EXPECT_EQ(Named<UIWidget>("News").GetAlpha(), 0);
    Pass(1);
    EXPECT_THAT(TextsUnder("News"), ElementsAre("one line"));
    Pass(6);
    EXPECT_THAT(TextsUnder("News"), ElementsAre("two"));
    Pass(7);
    EXPECT_EQ(Named<UIWidget>("News").GetAlpha(), 0);
}

// A news sent again while it scrolls keeps the words on the way and brings the new ones on its next turn, after the
// other news that is due; taking down a news that is not there changes nothing.
TEST_F(Alarms, NewsSentAgainWhileScrollingShowsItsNewWordsOnItsNextTurn) {
    auto& news = Named<AlarmNewsWidget>("News");
    // A start in the past makes the news due at once, and the short wait gets it scrolling before
    // the other one is registered.
    news.Register("a", "first words", Time::Now() - 1, Time::Now() + 100, 1);
    Pass(0.2);
    news.Register("b", "other news", Time::Now() - 1, Time::Now() + 100, 1);
    news.Register("a", "new words", Time::Now() - 1, Time::Now() + 100, 1);
    news.Remove("nobody");
    std::vector<std::string> seen;
    for (int step = 0; step < 600 && seen.size() < 3; ++step) {
        const auto texts = Named<UIWidget>("News").GetAlpha() > 0 ? TextsUnder("News") : std::vector<std::string>();
        // A text is noted only when it differs from the last one noted, so frames of the same pass
        // count once, and a hidden bar counts for nothing. Each step is one frame, which gives the
        // three texts up to 600 * 0.05 = 30 seconds.
        if (texts.size() == 1 && (seen.empty() || seen.back() != texts[0])) seen.push_back(texts[0]);
        Pass(0.05);
    }
    EXPECT_THAT(seen, ElementsAre("first words", "other news", "new words"));
}

TEST(SaveFailure, TellsTheFolderAndWhyInThePlayersWords) {
    using enum std::errc;
    // Several error codes lead to one reason: a full disk and a file too large read alike, for
    // example. The io_error code is checked with a sentence of its own.
    const std::pair<std::errc, std::string> cases[] = {
        {no_space_on_device, L10N::T::_("디스크에 남은 자리가 없습니다.")},
        {file_too_large, L10N::T::_("디스크에 남은 자리가 없습니다.")},
        {no_such_file_or_directory, L10N::T::_("저장하던 폴더가 없어졌습니다.")},
        {not_a_directory, L10N::T::_("저장하던 폴더가 없어졌습니다.")},
        {permission_denied, L10N::T::_("이 폴더에 쓸 권한이 없습니다.")},
        {read_only_file_system, L10N::T::_("이 폴더에 쓸 권한이 없습니다.")},
        {io_error, L10N::T::_("디스크가 쓰기를 거부했습니다.")},
    };
    for (const auto& [cause, reason] : cases) {
        const std::string told = SaveFailure::Describe("/home/robin/saves/0", std::make_error_code(cause), 10);
        EXPECT_NE(told.find("/home/robin/saves/0"), std::string::npos) << told;
        EXPECT_NE(told.find(reason), std::string::npos) << told;
        EXPECT_NE(told.find("10"), std::string::npos) << told;
    }
}

using AlarmsOnTheIsland = IslandSession;

TEST_F(AlarmsOnTheIsland, AFailedSaveInterruptsAtOnceAndASaveAfterItIsNoticed) {
    LandPastTheCurtain();
    GameManager::Instance()->IslandSaveFailed.Raise("/home/robin/saves/0",
                                                    std::make_error_code(std::errc::no_space_on_device), 10);
    Pass(0.5);
    const auto& box = *UIManager::GetMessageBox();
    ASSERT_TRUE(box.IsShow());
    std::string shown;
    // The labels of the box are joined, so the test does not depend on which of them holds the
    // title, the folder or the reason.
    for (const UILabel* label : box.GetNode()->GetAllInChildren<UILabel>()) shown += label->GetText() + "\n";
    EXPECT_NE(shown.find(SaveFailure::Title()), std::string::npos) << shown;
    EXPECT_NE(shown.find("/home/robin/saves/0"), std::string::npos) << shown;
    EXPECT_NE(shown.find(L10N::T::_("디스크에 남은 자리가 없습니다.")), std::string::npos) << shown;

    GameManager::Instance()->IslandSavedAgain.Raise();
    Pass(0.5);
    EXPECT_TRUE(UIManager::Alarm()->HasNotify("IslandSavedAgain", false));
}

// The menu's entries hold the corner where a major notice stands: one that stood when it opened goes under it, its
// time running on, and comes back for what is left once it closes, as one that comes while it is open waits for that.
TEST_F(AlarmsOnTheIsland, AMajorNoticeGoesUnderTheMenuAndComesBackForTheTimeItHasLeft) {
    LandPastTheCurtain();
    UIManager::Alarm();
    const AlarmNotifyWidget& box = *Named("Major").Find("Box")->Get<AlarmNotifyWidget>();
    MenuListGroupBase& menu = *UIManager::FindScript<MenuListGroupBase>();
    // Time runs on under the menu. Of 8 seconds 1 passes before it opens, 3 under it and 0.5
    // after, which leaves 3.5, so the notice is back for 3 more and gone after 4. Of 3 seconds
    // nothing is left when the menu closes, so it stays away.
    for (const auto& [seconds, open, back] : {std::tuple{8.f, 3.0, true}, std::tuple{3.f, 3.0, false}}) {
        UIManager::Alarm()->ShowNotify("A letter has come.", "alarm_memo", true, seconds);
        Pass(1);
        ASSERT_TRUE(box.IsShown());
        menu.Open();
        Pass(1);
        EXPECT_FALSE(box.GetNode()->IsActiveSelf()) << "over the menu";
        Pass(open - 1);
        menu.Close();
        Pass(0.5);
        EXPECT_EQ(box.IsShown(), back) << seconds << " seconds, " << open << " under the menu";
        if (!back) continue;
        EXPECT_THAT(TextsUnder("Major"), ElementsAre("A letter has come."));
        Pass(3); // of the three and a half seconds left
        EXPECT_TRUE(box.IsShown());
        Pass(1);
        EXPECT_FALSE(box.IsShown()) << "only for what was left";
    }
}

TEST_F(AlarmsOnTheIsland, AMajorNoticeGoesUnderAPopupOverItsPlaceAndComesBackAfter) {
    LandPastTheCurtain();
    UIManager::Alarm();
    const AlarmNotifyWidget& box = *Named("Major").Find("Box")->Get<AlarmNotifyWidget>();
    // The 8 seconds outlast the waits up to the last check, about 2.5 in all, so a notice that is
    // missing was hidden and did not run out.
    UIManager::Alarm()->ShowNotify("A reward waits in the shop.", "alarm_memo", true, 8);
    Pass(1);
    ASSERT_TRUE(box.IsShown());
    auto& keypad = *PopupGroup::Take<NumberInputPopup>();
    keypad.Show(7, Shared::Economy::Currency::TStone, "Price", {}, 100);
    Pass(0.5);
    EXPECT_TRUE(box.IsShown()) << "a popup elsewhere leaves it be";
    keypad.GetNode()->SetPosition(box.GetNode()->Position());
    Pass(0.5);
    EXPECT_FALSE(box.GetNode()->IsActiveSelf()) << "half hidden under the card";
    keypad.Hide();
    Pass(0.5);
    EXPECT_TRUE(box.IsShown()) << "for the time it has left";
    EXPECT_THAT(TextsUnder("Major"), ElementsAre("A reward waits in the shop."));
}

// A host on the local network is another player's device, whose link may lead anywhere: its notice offers none.
TEST_F(AlarmsOnTheIsland, AServerNoticeOffersItsArrowOnlyWhenItHasALinkToFollow) {
    LandPastTheCurtain();
    // Notices of one kind stand in one box, each in turn.
    std::map<std::string, bool> arrows;
    for (const Messages::AlarmNotify& notice :
         {Messages::AlarmNotify{.Text = "with a link", .Icon = "alarm_memo", .Uri = "https://example.com/news"},
          Messages::AlarmNotify{.Text = "plain", .Icon = "alarm_memo", .Duration = 5},
          Messages::AlarmNotify{.Text = "empty link", .Icon = "alarm_memo", .Uri = ""},
          Messages::AlarmNotify{.Text = "a host's link", .Icon = "alarm_memo", .Uri = "ui://shop"}}) {
        // Only the last comes from a host; the others from the online service.
        GameManager::VisitsHost = notice.Text == "a host's link";
        GameManager::ClusterMode = GameManager::VisitsHost ? ClusterMode::Editable : ClusterMode::Online;
        Connections::Frontend().PushPacket(notice);
        Pass(0.5);
        for (AlarmNotifyWidget* box : Named("Minor").GetAllInChildren<AlarmNotifyWidget>()) {
            const std::string text = box->GetNode()->Find("Text")->Get<UILabel>()->GetText();
            // The arrow is noted under the text of the notice being shown. One that never appeared
            // would have no entry, and the comparison of the maps below would fail rather than
            // take it for one without an arrow.
            if (text == notice.Text) arrows[text] = box->GetNode()->Find("Arrow")->IsActiveSelf();
        }
    }
    EXPECT_EQ(arrows, (std::map<std::string, bool>{
                          {"with a link", true}, {"plain", false}, {"empty link", false}, {"a host's link", false}}));
}

// The developer's made-up kill goes in where the server's records arrive, so it shows as a real one would.
TEST_F(AlarmsOnTheIsland, AMadeUpKillShowsAsTheServersKillNotice) {
    LandPastTheCurtain();
    AlarmGroup::KillMsgTest();
    Pass(0.5);
    EXPECT_THAT(TextsUnder("Minor"), ElementsAre(L10N::T::_("[c=ui_pale_red]{0}[-]님을 처치했습니다.", "TestVictim")));
    Look("kill_notice");
}

TEST_F(AlarmsOnTheIsland, AnItemUsedSaysWhatTheServerSaysAndNothingWhenItSaysNothing) {
    LandPastTheCurtain();
    Pass(4);
    Connections::Frontend().PushPacket(Messages::ItemUsed{.Msg = Messages::LocalizedText("The tea warms you.")});
    Pass(0.2);
    EXPECT_THAT(TextsUnder("Messages"), ElementsAre("The tea warms you."));
    Pass(4);
    // This packet has a motion and no message, which must not bring up an empty box.
    Connections::Frontend().PushPacket(Messages::ItemUsed{.Motion = "Drink"});
    Pass(0.2);
    EXPECT_THAT(TextsUnder("Messages"), IsEmpty());
}

TEST_F(AlarmsOnTheIsland, ServerNewsStartsAtOnceComesBackByItsPeriodAndEndsWhenCancelled) {
    LandPastTheCurtain();
    const auto shown = [] {
        return Named<UIWidget>("News").GetAlpha() > 0 ? TextsUnder("News") : std::vector<std::string>();
    };
    // Without a start or an end it shows now and for a day.
    Connections::Frontend().PushPacket(Messages::NotificationAdded{.Id = "tide", .Period = 2, .Text = "High tide"});
    Pass(0.5);
    EXPECT_THAT(shown(), ElementsAre("High tide"));
    bool hidden = false, again = false;
    // The news has to be seen gone before it can count as back, so one long pass is not taken for
    // two. The loop allows 30 seconds for the pass and the 2 of the period.
    for (int step = 0; step < 600 && !again; ++step) {
        Pass(0.05);
        hidden = hidden || shown().empty();
        again = hidden && !shown().empty();
    }
    EXPECT_TRUE(again) << "the news to come back after its period";

    // One that is passing by finishes its way; then it does not come back.
    Connections::Frontend().PushPacket(Messages::NotificationCanceled{.Id = "tide"});
    for (int step = 0; step < 600 && !shown().empty(); ++step) Pass(0.05);
    EXPECT_THAT(shown(), IsEmpty());
    bool back = false;
    // Thirty seconds is many times the period of 2, so a news still registered would have come by.
    for (int step = 0; step < 600 && !back; ++step) {
        Pass(0.05);
        back = !shown().empty();
    }
    EXPECT_FALSE(back) << "a cancelled news to stay away";
}

TEST_F(AlarmsOnTheIsland, AreMadeOnlyWhenANoticeShowsAndTellOfAVisitorOnce) {
    Land();
    GameManager::ClusterMode = ClusterMode::Editable;
    for (int tries = 0; tries < 30 && UIManager::IsLoadingCurtain(); ++tries) Pass(0.5);
    // FindMade only looks, whereas UIManager::Alarm() would make the alarms and spoil the check.
    EXPECT_EQ(UIManager::FindMade<AlarmGroup>(), nullptr) << "not made with the island";
    PlayerManager::Instance()->PlayerAppeared.Raise(&Me());
    EXPECT_EQ(UIManager::FindMade<AlarmGroup>(), nullptr) << "the player's own coming shows nothing";
    const Ref<PlayerBehavior> visitor = PlayerManager::MakePreview(true, nullptr, 0);
    visitor->PlayerName = "Mina";
    PlayerManager::Instance()->PlayerAppeared.Raise(visitor);
    ASSERT_NE(UIManager::FindMade<AlarmGroup>(), nullptr) << "a visitor's coming makes them";
    Pass(0.5);
    EXPECT_THAT(TextsUnder("Minor"), ElementsAre("<em>Mina [icon=friends_add]</em>"));
    PlayerManager::Instance()->PlayerDisappeared.Raise(visitor);
    Pass(0.5);
    EXPECT_THAT(TextsUnder("Minor"),
                ElementsAre("<em>Mina [icon=friends_add]</em>", "<weak>Mina [icon=icon_offline]</weak>"));
}

TEST_F(AlarmsOnTheIsland, AVisitorsNameIsNotReadAsMarkup) {
    Land();
    GameManager::ClusterMode = ClusterMode::Editable;
    for (int tries = 0; tries < 30 && UIManager::IsLoadingCurtain(); ++tries) Pass(0.5);
    const Ref<PlayerBehavior> visitor = PlayerManager::MakePreview(true, nullptr, 0);
    visitor->PlayerName = "[size=99]<alert>";
    // The player's own coming is raised first and must leave no notice, so the one line read below
    // is the visitor's.
    PlayerManager::Instance()->PlayerAppeared.Raise(&Me());
    EXPECT_FALSE(UIManager::Alarm()->HasNotify("OfflinePlayerConnect", false));
    PlayerManager::Instance()->PlayerAppeared.Raise(visitor);
    Pass(0.5);
    // A word joiner, U+2060, follows each opening bracket of the name. It has no width, so the
    // name looks unchanged, but neither part reads as a tag any more, while the em and icon tags
    // of the notice itself stay as they are.
    EXPECT_THAT(TextsUnder("Minor"), ElementsAre("<em>[\u2060size=99]<\u2060alert> [icon=friends_add]</em>"));
    Look("visitor_notice");
}

} // namespace

} // namespace Tarvish::Testing
