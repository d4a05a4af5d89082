/*
 * These tests play the prologue scene from its curtain to the created character, with a local
 * gateway and game server in place of real ones. The fixture loads data and assets, points the
 * client at the gateway and loads the scene; tests then press through the pages by node name and
 * let time run so that fades and requests can finish. Much of what they set is global, such as the
 * handset, the debug switch and the prologue flags, so it is put back after each test. Two plain
 * tests at the end check the text placeholders and the gauge without the scene.
 */
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/settings/ConfigInstance.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "data/util/Loader.h"
#include "engine/app/Application.h"
#include "engine/app/Handset.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/window/Screen.h"
#include "logic/combat/CombatSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "prologue/ConditionalText.h"
#include "prologue/PrologueConnectionHook.h"
#include "prologue/PrologueManager.h"
#include "prologue/ScalableGaugeAddon.h"
#include "prologue/talk/PlayerMark.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/SaveFailure.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/prologue/PrologueWaitDownloadGroup.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using State = PrologueManager::State;
using testing::HasSubstr;

// Works on top of a game session, which supplies the gateway, the server and the simulated input.
// Names such as NamePage are looked up afresh in each helper, so a helper needs its page to exist
// when it is called.
class PrologueTest : public GameSession {
protected:
    // These settings are static and outlive a test, so one left changed would leak into the next.
    // Installing null takes away a handset that a test has put in.
    void TearDown() override {
        GameSession::TearDown();
        Handset::Install(nullptr);
        Debug::SetDebugBuild(true);
        GameManager::IsPrologueMode = GameManager::IsPlayerIdSelected = false;
        LoadingCurtainGroup::IsFirstPlayAfterCreatePlayer = false;
    }

    // The order matters: data, assets and the gateway's address have to be in place before the
    // scene loads, and so does the skip flag, which is set ahead of Scene::Load.
    void Enter(bool skip = true) {
        Yaml::Util::Loader::Load();
        AssetBundleManager::Instance()->Initialize();
        GameManager::SetCluster("test", Gateway.Url(), ClusterMode::Offline);
        PrologueManager::ToBeSkipped = skip;
        Scene::Load("Prologue");
        AwaitScene("Prologue");
    }

    // Six seconds let the curtain pass. Each press then moves on by one page, so the three of them
    // end on the name page.
    void ReachNamePage() {
        Enter();
        RunFor(6);
        for (const char* page : {"RegionPage", "PresetPage", "CostumePage"}) Press(page);
    }

    // The half second gives the page time to change before the next one is looked for.
    static void Press(std::string_view page) {
        Click(*Named(page).Find("Next"));
        RunFor(0.5);
    }

    // The name page's Next is disabled while a question or a request is open, so this has meaning
    // once that page has been reached.
    static bool IsBusy() { return Named("NamePage").Find("Next")->Get<Selectable>()->IsDisabled(); }
    static MessageBox& Box() { return *UIManager::GetMessageBox(); }
    // The labels' texts are run together, so a check need not know which label of the box carries
    // the words.
    static std::string BoxText() {
        std::string text;
        for (const UILabel* label : Box().GetNode()->GetAllInChildren<UILabel>()) text += label->GetText();
        return text;
    }
};

// One name is sent through a series of bad answers. After each the player must see a reason, be
// back at creating the player and be able to press Next again, which the following round relies
// on.
TEST_F(PrologueTest, EveryFailureIsExplainedAndTheNextTryCanWork) {
    ReachNamePage();
    Type("Robin");
    const std::string session = R"({"session_token": "secret"})";
    // An answer that is not the document asked for is the gateway's fault, and said, beside the player's message.
    std::vector<std::string> unread;
    // The gateway's address is cut off the front, leaving texts such as "POST /sessions" to
    // compare. The handler writes to a local of this test, which is why it is removed further
    // down.
    Http::CouldNotReadAnswer.Add(this, [&](const std::string& method, const std::string& url) {
        unread.push_back(Concat(method, " ", url.substr(Gateway.Url().size())));
    });
    // Status belongs to the answer for the players. In the first two rows the session already
    // fails, so their Players text is never the cause. An answer counts as unread where a success
    // lacks what was asked for; the rows with status 500 or 409 are refusals and do not count.
    const struct {
        std::string Session, Players;
        int Status;
        const char* Says;
        const char* Unread;
    } attempts[] = {
        {"{}", "", 200, "(Session Failed)", "POST /sessions"},
        {"", "", 200, "(Unknown)", "POST /sessions"},
        {session, R"({"entity_id": 7})", 200, "(Empty entity_id)", "POST /players"},
        {session, "<html>", 500, "(Request Failed)", nullptr},
        {session, R"({"error": {"message": "That name is taken"}})", 409, "That name is taken", nullptr},
        // The local server could not write it: where and why, in the words of the island's save message.
        {session,
         R"({"error": {"not_saved": {"folder": "/saves/island 0", "errno": )" +
             std::to_string(static_cast<int>(std::errc::no_space_on_device)) + "}}}",
         500, "/saves/island 0", nullptr},
    };
    for (const auto& attempt : attempts) {
        unread.clear();
        Gateway.Answer("/sessions", attempt.Session);
        Gateway.Answer("/players", attempt.Players, attempt.Status);
        Press("NamePage");
        // This OK says yes to the question about the name. The box awaited next is the one that
        // reports the failure.
        Box().ClickOkButton();
        ASSERT_TRUE(RunUntil([] { return Box().IsShow(); })) << attempt.Says;
        RunFor(0.5);
        EXPECT_THAT(BoxText(), HasSubstr(attempt.Says));
        // The error number in the answer has to come out as words, the same ones SaveFailure gives
        // for a full disk.
        if (attempt.Players.find("not_saved") != std::string::npos)
            EXPECT_THAT(BoxText(), HasSubstr(SaveFailure::Reason(std::make_error_code(std::errc::no_space_on_device))));
        EXPECT_EQ(PrologueManager::Instance()->CurrentState(), State::CreatePlayer);
        EXPECT_FALSE(IsBusy());
        EXPECT_EQ(unread, attempt.Unread ? std::vector<std::string>{attempt.Unread} : std::vector<std::string>{})
            << attempt.Says;
        Box().ClickOkButton();
        RunFor(0.5);
    }
    Http::CouldNotReadAnswer.RemoveAll(this);

    // The session needs no new answer: the last attempt left a good one in place, so just the
    // players' answer has to change.
    Gateway.Answer("/players", R"({"entity_id": "robin"})");
    Press("NamePage");
    Box().ClickOkButton();
    AwaitScene("Title");
    EXPECT_EQ(GameManager::PlayerId, "robin");
    EXPECT_TRUE(GameManager::IsPlayerIdSelected && LoadingCurtainGroup::IsFirstPlayAfterCreatePlayer);
    // Creating the player is the last request made, so the newest one holds the name and the
    // looks. The looks travel as JSON text within a single field.
    const WebServer::Request created = Gateway.Requests().back();
    EXPECT_EQ(created.Fields.at("name"), "Robin");
    EXPECT_THAT(created.Fields.at("model_info"), testing::StartsWith(R"({"hair":"Models/)"));
}

TEST_F(PrologueTest, ThePlayersFrameRateComesBackOnceTheCharacterIsMade) {
    // Set before the scene is entered, so the 60 seen inside has to come from the scene overriding
    // it and the 40 at the end from the setting being applied again.
    ConfigInstance::ChangeValue("max_frame_rate", 40.f);
    ReachNamePage();
    EXPECT_EQ(Application::TargetFrameRate(), 60) << "the scene's own";
    Type("Robin");
    Gateway.Answer("/sessions", R"({"session_token": "secret"})");
    Gateway.Answer("/players", R"({"entity_id": "robin"})");
    Press("NamePage");
    Box().ClickOkButton();
    AwaitScene("Title");
    EXPECT_EQ(Application::TargetFrameRate(), 40) << "the PC's menu's limit";
}

// An empty name gets no question at all, and a No to the question sends nothing. Return presses
// for the player and Escape declines.
TEST_F(PrologueTest, NothingIsSentWithoutANameOrAYes) {
    Debug::SetDebugBuild(false);
    ReachNamePage();
    Press("NamePage");
    EXPECT_FALSE(Box().IsShow());

    Type("<alert>[Robin]");
    Strike(KeyCode::Return);
    RunFor(0.5);
    EXPECT_TRUE(Box().IsShow() && IsBusy());
    // The tag must not show up in the question, yet it stays in the field. The square brackets are
    // gone from the field as well, as the value checked below shows.
    EXPECT_THAT(BoxText(), testing::Not(HasSubstr("<alert>")));
    Strike(KeyCode::Escape);
    RunFor(0.5);
    EXPECT_FALSE(Box().IsShow() || IsBusy());
    EXPECT_EQ(Named<UIInput>("NameField").GetValue(), "<alert>Robin");
    // Checked last, so it covers both the press without a name and the one that was declined.
    EXPECT_TRUE(Gateway.Requests().empty());
}

// While the hook lives, messages go no further than the client. The server is asked for the first
// action it got: were "during" let through, it would come out in place of "after".
TEST_F(PrologueTest, WhatIsSentIsSwallowedWhileTheSceneLasts) {
    Enter();
    RunFrames(2);
    Server->Connect(Connections::Frontend());
    Connections::Frontend().Send(Messages::UseBattleAction{.ActionId = "during"});
    // Destroyed at once and not at the end of the frame, as the next message is sent without a
    // frame in between.
    Named<PrologueConnectionHook>("Prologue").DestroyNow();
    Connections::Frontend().Send(Messages::UseBattleAction{.ActionId = "after"});
    EXPECT_EQ(Server->Expect<Messages::UseBattleAction>().ActionId, "after");
}

TEST_F(PrologueTest, ThePlayerStartsWithTheDodgeAloneWhichDealsNoDamage) {
    Enter();
    RunFrames(2);
    const auto actions = CombatSystem::Instance()->GetCurrentBattleActions();
    // Has to stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front()->Data.Id, "onehand_dodge");
    EXPECT_EQ(actions.front()->Motion(), "Dodge");

    int damages = 0;
    // Counts the damage messages the client processes, whoever they are about.
    CombatSystem::Instance()->DamagedProcesser().Damaged.Add(&Named("Prologue"),
                                                             [&damages](const Messages::Damaged&) { ++damages; });
    // A dodge has no blow to answer, and an attack on nobody reaches nobody.
    Connections::Frontend().Send(Messages::UseBattleAction{.ActionId = "onehand_dodge", .TargetEntityId = "666"});
    Connections::Frontend().Send(Messages::UseBattleAction{.ActionId = "unknown", .TargetEntityId = "666"});
    // A blow may be answered with a delay, so a second passes before the count is taken as final.
    RunFor(1);
    EXPECT_EQ(damages, 0);
}

// The sizes run from 0.85 to 1.1, a span of 0.25, and the fill covers the matching share of the
// bar: a size of 0.975 fills half of it. The two widgets are looked up once and must outlast the
// changes of size.
TEST_F(PrologueTest, TheGaugeShowsEveryRandomBodySize) {
    Enter();
    RunFor(6);
    for (const char* page : {"RegionPage", "PresetPage"}) Press(page);
    const UIWidget& fill = *Named("BodySize").Find("Gauge/Fill")->Get<UIWidget>();
    const UIWidget& bar = *Named("BodySize").Find("Gauge")->Get<UIWidget>();
    // The size is read before the button is clicked, so the first round checks the size the
    // character came with.
    for (int round = 0; round < 8; ++round) {
        const float size = Named("TargetModel").GetInChildren<PlayerBehavior>()->Display.BodySize;
        EXPECT_NEAR(fill.Width(), (size - 0.85f) / 0.25f * bar.Width(), 3) << round;
        // The knob has to sit at the fill's right end, so it is compared with a corner there.
        EXPECT_NEAR(fill.GetNode()->Find("Knob")->Position().x, fill.WorldCorners()[2].x, 2) << round;
        Click(Named("Random"));
        // Time for the new look to arrive and for the gauge to settle before it is measured.
        RunFor(1);
    }
}

TEST_F(PrologueTest, TheCurtainWarnsOfMobileDataAndYieldsToATapOnceItHasBeenRead) {
    // A handset that reports mobile data, whatever the machine running the test is connected to.
    struct OnCarrier : Handset {
        bool IsOnMobileData() const override { return true; }
    };
    // Put in before the scene loads, so that the curtain finds it when it decides whether to warn.
    Handset::Install(std::make_unique<OnCarrier>());
    Enter();
    // The warning is up after 5.5 seconds and gets one more to be read before the tap. The year
    // card follows, and after its own two seconds a second tap ends the curtain.
    RunFor(5.5);
    EXPECT_TRUE(Named("DataWarning").IsActive());
    RunFor(1);
    ClickAt({100, 100});
    RunFor(2);
    EXPECT_TRUE(Named("YearInfo").IsActive());
    ClickAt({100, 100});
    RunFor(0.7);
    EXPECT_FALSE(UIManager::IsLoadingCurtain());
}

// A finger put down while the year card is read does not move it on, but lifting it after the card's two seconds does.
TEST_F(PrologueTest, TheYearCardYieldsToAFingerLiftedOnceItHasBeenRead) {
    Enter();
    MoveMouse({100, 100});
    RunFor(0.5);
    // The button goes down and stays down, standing in for the finger. It is held for 2.3 seconds,
    // past the two the card needs.
    SetKey(KeyCode::Mouse0, true);
    RunFor(2.3);
    EXPECT_TRUE(UIManager::IsLoadingCurtain()) << "the press on the card while it was read is forgotten";
    // Lifting the finger is what counts as the tap, and it comes once the card has been read.
    Release();
    RunFor(1.4);
    EXPECT_FALSE(UIManager::IsLoadingCurtain()) << "the card gone two seconds before its wait for a tap would end";
}

// Entered without skipping. The handlers are added before the character choice is reached, so a
// download that starts there cannot be missed.
TEST_F(PrologueTest, TheWholeContentIsFetchedInTheBackgroundFromTheCharacterChoiceOn) {
    Enter(false);
    AssetBundleManager& assets = *AssetBundleManager::Instance();
    int started = 0, completed = 0;
    assets.BackgroundDownloadStarted.Add(this, [&] { ++started; });
    assets.BackgroundDownloadCompleted.Add(this, [&] { ++completed; });
    ASSERT_TRUE(RunUntil([] { return PrologueManager::Instance()->CurrentState() == State::CharacterSelect; }));
    RunFor(0.5);
    // The client's own content is all there, so the run ends at once and takes its bar away.
    EXPECT_EQ(std::pair(started, completed), std::pair(1, 1));
    EXPECT_FALSE(UIManager::FindScript<PrologueWaitDownloadGroup>()->PrerequsiteLoader->GetNode()->IsActiveSelf());
}

// Follows one talker's label from its making through its colours and its place to its hiding, with
// the frames run just where the placing of labels has to catch up.
TEST_F(PrologueTest, ATalkersLabelIsMadeOnceWearsItsColoursAndKeepsToTheScreenWhenClamped) {
    Enter();
    RunFor(1);
    auto& labels = *UIManager::FindScript<PrologueNPCFloatingGroup>();
    const auto labelCount = [&labels] { return labels.GetNode()->Children().size(); };
    // The scene has labels of its own, so the one added here is counted as a difference.
    const std::size_t before = labelCount();

    auto& far = *Node::Create("FarTalker")->Add<PlayerMark>();
    // A million units away, so that its own place cannot be on the screen and the label must be
    // clamped.
    far.GetNode()->SetPosition({1e6f, 0, -1e6f});
    // Copied: the prologue's own talkers may join meanwhile, which moves the entries.
    const auto entry = labels.Add(far, nullptr, true);
    // A second registration keeps the first entry, and its clamp flag.
    EXPECT_EQ(labels.Add(far, nullptr, false).floatingLabel.Get(), entry.floatingLabel.Get());
    EXPECT_EQ(labelCount(), before + 1);
    ASSERT_TRUE(entry.clantagLabel && entry.statusLabel && entry.nametagLabel);
    EXPECT_EQ(entry.clantagLabel->GetColor(), (Color{0, 1, 1, 1})) << "a new tribe tag is cyan";
    EXPECT_EQ(entry.statusLabel->GetColor(), Colors::White);

    // Given a text first, so that the empty tag expected below shows that SetNametag cleared it.
    entry.clantagLabel->SetText("[Tribe]");
    labels.SetNametag(far, "Ada");
    EXPECT_EQ(entry.nametagLabel->GetText(), "Ada");
    EXPECT_EQ(entry.clantagLabel->GetText(), "") << "the prologue's talkers have no tribe";
    // SetNametag also replaces the starting colours. They are compared as 32-bit colours, the form
    // the hex texts are read into.
    EXPECT_EQ(ToColor32(entry.clantagLabel->GetColor()), Color32::FromText("#7fdde9"));
    EXPECT_EQ(ToColor32(entry.statusLabel->GetColor()), Color32::FromText("#f4efe4"));

    // Labels are placed as frames run, so one is needed before the position is read.
    RunFrames(1);
    ASSERT_TRUE(entry.floatingLabel->IsActiveSelf()) << "clamped, a talker far off the screen keeps its label";
    const Vector3 place = entry.floatingLabel->LocalPosition();
    const float halfWidth = Screen::Width() * 0.5f, halfHeight = Screen::Height() * 0.5f;
    // Positions count from the middle of the screen, so its edges lie at plus and minus half its
    // size. One coordinate must be exactly on an edge, and the checks below keep the other within.
    EXPECT_TRUE(std::abs(place.x) == halfWidth || std::abs(place.y) == halfHeight)
        << "at the screen's edge, not at " << place.x << "," << place.y;
    EXPECT_LE(std::abs(place.x), halfWidth);
    EXPECT_LE(std::abs(place.y), halfHeight);

    far.GetNode()->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(entry.floatingLabel->IsActiveSelf()) << "an inactive talker shows no label, clamped or not";
}

TEST(ConditionalTextTest, FillsTheFirstPlaceholder) {
    // The middle of a month, so that no time zone can shift the date into another month or year.
    constexpr double MidJune2031 = 1939300000;
    Time::SetUnix(MidJune2031);
    // Just the first placeholder is filled: {day} stays in the second row. An unknown name or a
    // choice without a colon leaves nothing, here the choice on male falls to its second text, and
    // a closing brace ahead of an opening one makes no placeholder.
    const std::pair<const char*, const char*> cases[] = {
        {"AD {YEAR}.", "AD 2031."},
        {"{month}/{day}", "06/{day}"},
        {"{ male ? sir : madam }!", "madam!"},
        {"a{tall?b:c}d", "ad"},
        {"{male?sir}", ""},
        {"{other}", ""},
        {"} {", "} {"},
        {"plain", "plain"},
    };
    for (const auto& [text, filled] : cases) EXPECT_EQ(ConditionalText::Format(text), filled);
}

TEST(ScalableGaugeTest, FollowsThePointerAndAPressEndsAnAnimation) {
    // The bar needs its collider to be clicked, and gauge-content names the child whose width
    // shows the value.
    Node* bar = MakeInterface(R"(<Node size="200 20" collider="true">
        <ScalableGaugeAddon gauge-content="Fill"/> <Node name="Fill" size="10"/> </Node>)");
    auto& gauge = *bar->Get<ScalableGaugeAddon>();
    std::vector<float> heard;
    gauge.ValueChanged.Add(&gauge, [&](float value) { heard.push_back(value); });
    gauge.Init(0.85f, 1.1f, 0);
    EXPECT_EQ(gauge.Value(), 0.85f);

    // The value is held to the range, so 2 becomes 1.1, and is returned at once. With these flags
    // no listener hears of it, not even in the frames that follow.
    EXPECT_EQ(gauge.Set(2, false, true), 1.1f);
    RunFrames(3);
    EXPECT_TRUE(heard.empty());
    // The click lands in the middle of the bar: 0.85 + 0.25 / 2 = 0.975, and a fill of 100 out of
    // 200.
    Click(*bar);
    // An animation still under way would carry the value on towards 1.1 during this second, so the
    // checks after it show that the press has ended it.
    RunFor(1);
    EXPECT_NEAR(heard.back(), 0.975f, 0.002f);
    EXPECT_NEAR(Named<UIWidget>("Fill").Width(), 100, 1);
}

} // namespace
} // namespace Tarvish::Testing
