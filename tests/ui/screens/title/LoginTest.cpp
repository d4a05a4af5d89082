// The title against an online gateway with canned answers. The local server's side is covered by the journeys.
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/ManualTranslator.h"
#include "data/util/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/screens/finder/VisitEndedNotice.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "ui/screens/title/menu/TitleMenuUserControlBase.h"
#include "ui/screens/title/scene/TitleUIManager.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

#include <optional>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;

// Runs the login through the title's own interface, against a web server in the gateway's place
// and a game server on this machine. SetUp prepares a good answer for each step; a test replaces
// the ones it is about, calls OpenTitle, and then clicks its way on while the helpers run frames
// until a state or a scene is reached. A replaced answer must be in place before the step that
// asks for it, and helpers that use Title work only after OpenTitle.
class LoginTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // Only the newest warning is kept, so a test has to read it before the next step logs
        // another.
        Log::Received().Add(this, [this](const Log::Entry& entry) {
            if (entry.Severity == Log::Level::Warning) LastWarning = entry.Text;
        });
        Yaml::Util::Loader::Load();
        // One character, two slots and a maximum of three give one card of each kind: Slot_0 is
        // Robin's, Slot_1 is free and Slot_2 is locked.
        Gateway.Answer("/accounts", R"({"players": [{"player_entity_id": "p 1", "player_name": "Robin"}],
                                        "player_slot_count": 2, "max_player_slot_count": 3})");
        AnswerWell();
    }

    // Restores the good answers, one for each request on the way in. A later answer for the same
    // path replaces the earlier one, so a test can break a single step and call this to mend it.
    void AnswerWell() {
        Gateway.Answer("/knock", R"({"compatible": true})");
        Gateway.Answer("/sessions", R"({"session_token": "token"})");
        Gateway.Answer("/admission", R"({"admitted": true})");
        // The first address has no port and cannot be used, so a login succeeds only if the list
        // is read on to the second. The server's port is known only at run time, which is why the
        // text is put together here.
        Gateway.Answer("/entry", Concat(R"({"frontend_addresses": ["nonsense", "127.0.0.1:)", Server->Port(), "\"]}"));
        Gateway.Answer("/terrains/" + Server->Welcome.Region.TerrainId, R"({"tile_count": [64, 64]})");
    }

    /// Only a build under review is offered a cluster of the document as it stands; any other document gives way to
    /// the local servers and the extra ones.
    void OpenTitle(std::optional<std::string> clusters = std::nullopt) {
        WriteContent("offline/clusters.json",
                     clusters.value_or(Concat(R"({"clusters": {"pc_review_)", CurrentBundleVersion::GetClientVersion(),
                                              R"(": {"gateway_url_root": ")", Gateway.Url(), "\"}}}")));
        // The title is built from the root template instead of being reached through a scene
        // change, and is given two seconds to come up before its menu group is looked for.
        Templates::Instantiate("ui/root")->Add<TitleUIManager>();
        RunFor(2);
        Title = TitleUIManager::Find<TitleMenuGroup>();
    }

    /// The chosen server's account has come, with characters to choose among.
    void AwaitCharacterChoice() {
        ASSERT_TRUE(
            RunUntil([&] { return Title->UserControl->GetSelectedAccount() && Named("Character").IsActive(); }));
    }

    // Waits for the account first, because a press on the start button before it has come does
    // nothing.
    void Start() {
        ASSERT_TRUE(RunUntil([&] { return Title->UserControl->GetSelectedAccount() != nullptr; }));
        Click(Named("Start"));
    }

    void Await(LoginState state) {
        ASSERT_TRUE(RunUntil([&] { return Title->CurState() == state; }, FrameSeconds)) << Status();
    }

    // The way back from an error: the first press on the start button only returns the title to
    // the choice of a server. A new login needs another Start.
    void Retry() {
        Title->UserControl->CloseMessageBox();
        RunFor(1);
        Click(Named("Start"));
        Await(LoginState::SelectCluster);
    }

    // Leaving the title is the sign of success; which scene was reached is for the test to check.
    void PlayOn() {
        ASSERT_TRUE(RunUntil([] { return Scene::Name() != "Title"; }, FrameSeconds));
    }

    /// The player is told what failed; the log, in which state.
    std::string LastWarning;

    static std::string Status() { return Named("Bottom").Find("Status")->Get<UILabel>()->GetText(); }
    // Gives an empty text while no message box is open, so an expected detail of "" also covers a
    // failure that opens none.
    std::string Detail() const {
        return Title->UserControl->IsMessageBoxOpen() ? Named("Card").Find("Content/Text")->Get<UILabel>()->GetText()
                                                      : "";
    }
    long CountRequests(const std::string& path) const {
        return std::ranges::count(Gateway.Requests(), path, &WebServer::Request::Path);
    }

    // Empty until OpenTitle. Once the title may have been left, it has to be tested before use.
    Ref<TitleMenuGroup> Title;
};

TEST_F(LoginTest, TakesAKnownCharacterToTheMainSceneByWayOfADispatch) {
    WebServer other;
    other.Answer("/entry", Concat(R"({"frontend_addresses": ["127.0.0.1:)", Server->Port(), "\"]}"));
    // The address carries a path and a query of its own, yet the second server answers only at
    // /entry: the login keeps the root of a dispatch and adds its own path.
    Gateway.Answer("/entry", Concat(R"({"dispatch_to": ")", other.Url("/dropped?too"), "\"}"));
    // A remembered cluster that is no longer on offer must not block the login; the one on offer
    // is taken instead.
    Preferences::SetString(TitleMenuUserControlBase::ClusterPrefKey, "a cluster that is gone");
    OpenTitle();
    Start();
    PlayOn();

    EXPECT_EQ(Scene::Name(), "Main");
    auto entry = other.Requests().at(0);
    // The id has a space in it, so this also shows that the field survives its encoding. The
    // session token from the first gateway goes along to the second.
    EXPECT_EQ(entry.Fields["entity_id"], "p 1");
    EXPECT_EQ(entry.Headers["Authorization"], "token");
}

TEST_F(LoginTest, TheThemePlaysBeforeAnyLogin) {
    std::string posted;
    // The listener is added before the sound manager is made, or an early event would be missed.
    // Events are appended without a break, so the comparison below also fails if the theme is
    // posted twice.
    Audio::Posted().Add(this, [&](std::string_view event) { posted += event; });
    SoundManager::Instance();
    OpenTitle();
    EXPECT_EQ(posted, "title_theme");
}

TEST_F(LoginTest, AFreeSlotLeadsToThePrologue) {
    // The smallest scene that can be loaded is enough, since the test only asks which scene was
    // reached.
    WriteContent("scenes/Prologue.xml", "<Node/>");
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return Named("Character").IsActive(); }));
    Click(Named("Character"));
    RunFrames(2);
    // Slot_1 has no character, so the confirmed choice leads to the making of one, and its index
    // is handed on in PlayerSlotIndex.
    Click(Named("Slot_1"));
    Strike(KeyCode::Return);
    PlayOn();
    EXPECT_EQ(Scene::Name(), "Prologue");
    EXPECT_EQ(GameManager::PlayerSlotIndex, 1);
}

TEST_F(LoginTest, ALockedSlotSaysWhyItTakesNoCharacter) {
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return Named("Character").IsActive(); }));
    Click(Named("Character"));
    RunFrames(2);
    // Slot_2 is within the maximum of 3 but beyond the 2 slots the account has, so its caption
    // asks for a purchase.
    const Node* caption = Named("Slot_2").Find("Locked/Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsActive());
    EXPECT_EQ(caption->Get<UILabel>()->GetText(), L10N::T::_("캐릭터 슬롯 구매 필요"));
    EXPECT_FALSE(Named("Slot_1").Find("Locked")->IsActive()) << "a free slot is not locked";
}

// Slots bought for a time run out, and the characters made in them stay: each still has its card, and the count says
// why no new one can be made.
TEST_F(LoginTest, MoreCharactersThanSlotsShowTheCountInRedAndATapOnItTellsWhy) {
    // Two characters with one slot and a maximum of three still give three cards: Slot_0 and
    // Slot_1 hold the characters, and only Slot_2 is locked. The count turns red because 2 is more
    // than 1.
    Gateway.Answer("/accounts", R"({"players": [{"player_entity_id": "p 1", "player_name": "Robin"},
                                                {"player_entity_id": "p 2", "player_name": "Sam"}],
                                    "player_slot_count": 1, "max_player_slot_count": 3})");
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return Named("Character").IsActive(); }));
    Click(Named("Character"));
    ASSERT_TRUE(RunUntil([] { return Named("Slots").IsActive(); }));
    EXPECT_EQ(Named<QGridScrollView>("Slots").Nodes.Count(), 3);
    EXPECT_FALSE(Named("Slot_1").Find("Locked")->IsActive()) << "a character beyond the slots keeps its card";
    EXPECT_TRUE(Named("Slot_2").Find("Locked")->IsActive());
    EXPECT_THAT(Named("Count").Find("Text")->Get<UILabel>()->GetText(), testing::StartsWith("[BA2E2DFF]2[-]/"));
    EXPECT_TRUE(Named("Count").Find("Warning")->IsActive());

    const UILabel& notice = Named<UILabel>("Exceeded");
    // The notice is there from the start but fully transparent, so its alpha, not its active
    // state, tells whether it is shown.
    EXPECT_EQ(notice.GetAlpha(), 0);
    Click(Named("Count"));
    RunFrames(2);
    EXPECT_GT(notice.GetAlpha(), 0.5f);
}

TEST_F(LoginTest, AnAccountOfCountlessSlotsListsAFewPagesOfThem) {
    // One card for each possible slot would mean 100000 nodes, so the list stops at a fixed number
    // whatever maximum the account reports.
    Gateway.Answer("/accounts", R"({"players": [{"player_entity_id": "p 1", "player_name": "Robin"}],
                                    "player_slot_count": 3, "max_player_slot_count": 100000})");
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return Named("Character").IsActive(); }));
    Click(Named("Character"));
    ASSERT_TRUE(RunUntil([] { return Named("Slots").IsActive(); }));
    EXPECT_EQ(Named<QGridScrollView>("Slots").Nodes.Count(), Logic::Clusters::Account::MostSlotsListed);
}

// Where both the server and the character can be chosen, the start button stays pressable while a server's account
// is asked for again, rather than blinking off; a press before the account has come does nothing.
TEST_F(LoginTest, WithBothChoicesOnOfferTheStartButtonStaysWhileTheAccountLoadsAgain) {
    // Extra is static and would offer these servers to later tests. The destructor clears it even
    // when an ASSERT leaves the test early.
    struct ExtraServers {
        ~ExtraServers() { Logic::Clusters::Clusters::Extra.clear(); }
    } extra;
    // Two names for one gateway are enough to bring up the choice of a server, and the empty
    // document below adds no third.
    Logic::Clusters::Clusters::Extra = {{"first", Gateway.Url()}, {"second", Gateway.Url()}};
    Preferences::SetString(TitleMenuUserControlBase::ClusterPrefKey, "first");
    OpenTitle(R"({"clusters": {}})");
    AwaitCharacterChoice();
    ASSERT_TRUE(Named("Choices").Find("Server")->IsActive());
    const auto& start = Named<SelectableButton>("Start");
    EXPECT_FALSE(start.IsDisabled());

    Title->UserControl->UpdateServerAndPlayerInfo(true);
    EXPECT_FALSE(start.IsDisabled());
    // Confirms directly, while the account is being asked for again. The button looks ready at
    // this moment, so the confirmation itself has to hold the login back.
    Title->UserControl->OnConfirm();
    RunFrames(1);
    EXPECT_EQ(Title->CurState(), LoginState::SelectCluster) << "the account has not come yet";

    // The status asks for a touch only once the account is there, which makes it the signal that a
    // press will now count.
    ASSERT_TRUE(RunUntil([] { return Status() == L10N::ManualTranslator::TouchTheScreen(); })) << Status();
    Click(Named("Start"));
    PlayOn();
    EXPECT_EQ(Scene::Name(), "Main");
}

TEST_F(LoginTest, WithOneServerTheStartButtonWaitsForTheAccount) {
    OpenTitle();
    AwaitCharacterChoice();
    EXPECT_FALSE(Named("Choices").Find("Server")->IsActive());
    const auto& start = Named<SelectableButton>("Start");
    EXPECT_FALSE(start.IsDisabled());
    // With no server to choose the button is disabled during the reload, unlike in the test above,
    // and comes back by itself when the account arrives.
    Title->UserControl->UpdateServerAndPlayerInfo(true);
    EXPECT_TRUE(start.IsDisabled());
    ASSERT_TRUE(RunUntil([&] { return !start.IsDisabled(); }));
    EXPECT_EQ(Status(), L10N::ManualTranslator::TouchTheScreen());
}

TEST_F(LoginTest, EveryBadAnswerEndsInAnErrorFromWhichTheLoginStartsOver) {
    // Each row breaks one step. The state keeps a leading space so that the match at the end of
    // the warning covers the whole word. An error message in the body is shown as it is; a body
    // that is not JSON is shown after its status code. The token with line breaks passes its own
    // step and fails at the next, where it is first used. A gateway that dispatches to itself must
    // end in an error and not go round forever.
    const struct {
        const char* Path;
        std::string Body;
        int Status;
        const char* State;
        const char* Detail;
    } cases[] = {
        {"/knock", R"({"error": {"message": "Closed for the night"}})", 503, " Knock", "Closed for the night"},
        {"/knock", "oops", 503, " Knock", "[503] Service Unavailable\noops"},
        {"/knock", "[]", 200, " Knock", ""},
        {"/sessions", "{}", 200, " VexaGetUser", ""},
        {"/sessions", R"({"session_token": "a\r\nb"})", 200, " GetAdmission", ""},
        {"/admission", R"({"position": {}})", 200, " GetAdmission", ""},
        {"/entry", R"({"frontend_addresses": ["no port"]})", 200, " GetFrontend", ""},
        {"/entry", R"({"dispatch_to": "file:///etc/passwd"})", 200, " GetFrontend", ""},
        {"/entry", Concat(R"({"dispatch_to": ")", Gateway.Url(), "\"}"), 200, " GetFrontend", ""},
        {"/entry", R"({"frontend_addresses": ["127.0.0.1:1"]})", 200, " TryConnect", ""},
    };
    OpenTitle();
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.Body);
        // The answers are made good again before one is broken, or the fault of the last row would
        // stop the login before it reached the step of this one. The title is not reopened, so
        // each row also tests the recovery from the one before.
        AnswerWell();
        Gateway.Answer(bad.Path, bad.Body, bad.Status);
        Start();
        Await(LoginState::Error);
        EXPECT_THAT(LastWarning, testing::EndsWith(bad.State));
        EXPECT_THAT(Status(), testing::Not(HasSubstr("(")));
        EXPECT_EQ(Detail(), bad.Detail);
        Retry();
    }
    TakeErrors();
}

TEST_F(LoginTest, WaitsInTheQueueAndAsksAgainEveryFifteenSeconds) {
    Gateway.Answer("/admission", R"({"position": 100})");
    OpenTitle();
    Start();
    Await(LoginState::IdleInHardcapPosition);
    // One position gives no pace yet, so there is no estimate in this text; it appears after the
    // second answer.
    EXPECT_EQ(Status(), "100 players are waiting to get in.");

    Gateway.Answer("/admission", R"({"position": 90})");
    RunFor(14.5);
    // At 14.5 seconds the first request is still the only one: the wait has to run its full
    // length.
    EXPECT_EQ(CountRequests("/admission"), 1);
    Await(LoginState::GetAdmission);
    // While the new request is under way the old position stays on show, so the text does not
    // flicker between two answers.
    EXPECT_THAT(Status(), HasSubstr("100"));
    Await(LoginState::IdleInHardcapPosition);
    EXPECT_THAT(Status(), HasSubstr("Estimated wait"));

    // The queue's text goes with the wait: the failure after it is told as a failure.
    Gateway.Answer("/admission", "{}");
    Await(LoginState::Error);
    EXPECT_THAT(Status(), testing::Not(HasSubstr("waiting")));
    EXPECT_THAT(LastWarning, testing::EndsWith("GetAdmission"));
    EXPECT_THAT(Detail(), HasSubstr("too busy"));
    EXPECT_TRUE(Title->UserControl->QuitWhenErrorOccurred);
}

// The message is handed over in a static set before the title opens. It is shown like an error,
// and the same Retry leads from it to the choice of a server.
TEST_F(LoginTest, ShowsWhyTheLastSessionEndedOnce) {
    GameManager::LastEvictedMsg = "Thrown out";
    OpenTitle();
    EXPECT_EQ(Status(), "Thrown out");
    Retry();
}

// Leaves the game's static state as it is when a player sets out for another's island: the host's
// gateway, the player to visit as, and the cluster to come home to. It must run before OpenTitle.
// The title then logs in by itself, which is why these tests never call Start.
void SetOutForTheHost(const WebServer& gateway) {
    GameManager::ConnectCluster = std::make_shared<Logic::Clusters::Cluster>(
        Logic::Clusters::Cluster{.GatewayUrlRoot = gateway.Url(), .LocalPlayer = "{}"});
    GameManager::Emigrated = GameManager::EmigratedType::Explore;
    GameManager::ClusterKey = "home";
    GameManager::PlayerId = "visitor";
}

TEST_F(LoginTest, AVisitorConnectsToTheHostsAddressAndOpensOnlyWebPagesForIt) {
    Platform::Install(std::make_unique<Platform_Android>());
    AnswerWell();
    // The listed address is from a range reserved for documentation and leads nowhere; only its
    // port is real. The visitor gets through because the connection goes to the host of the
    // gateway, with that port.
    Gateway.Answer(
        "/entry", Concat(R"({"cluster_mode": "editable", "frontend_addresses": ["192.0.2.1:)", Server->Port(), "\"]}"));
    SetOutForTheHost(Gateway);
    OpenTitle();
    PlayOn();
    EXPECT_EQ(GameManager::ClusterMode, ClusterMode::Editable);
    // The target is cleared once it has been used, so that the next title is an ordinary one.
    EXPECT_EQ(GameManager::ConnectCluster, nullptr);
}

// The title does not keep a visitor whose visit failed: it takes them home, where they are told why.
TEST_F(LoginTest, AFailedVisitTakesThePlayerHomeWithTheReason) {
    Platform::Install(std::make_unique<Platform_Android>());
    // The answer does not say that the versions are compatible, so the visit fails at its first
    // step.
    Gateway.Answer("/knock", R"({"download_url": "file:///bin/sh"})");
    SetOutForTheHost(Gateway);
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return !GameManager::VisitEndedMsg.empty(); }, FrameSeconds));
    // Another device says nothing of where this game is updated, and the reason asks for no tap to try again.
    EXPECT_EQ(GameManager::VisitEndedMsg, "This island runs another version of the game.");
    // It never began, and is not told as one that ended.
    EXPECT_TRUE(VisitEndedNotice::NeverBegan);
    // Both marks of the visit must be gone, or the title on the way home would set out for the
    // host again.
    EXPECT_EQ(GameManager::ConnectCluster, nullptr);
    EXPECT_FALSE(GameManager::VisitsHost);
    // On the way home, or there already.
    EXPECT_TRUE(!Title || Title->CurState() != LoginState::Error);
}

// A visit that had begun and was then dropped is told as one that ended.
TEST_F(LoginTest, ADroppedVisitTakesThePlayerHomeAsOneThatEnded) {
    Platform::Install(std::make_unique<Platform_Android>());
    SetOutForTheHost(Gateway);
    // This flag is what sets the case apart from a failed start: the visit was under way, so the
    // reason is told as an end and NeverBegan stays false.
    GameManager::VisitsHost = true;
    GameManager::LastEvictedMsg = "The host closed the island.";
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return !GameManager::VisitEndedMsg.empty(); }, FrameSeconds));
    EXPECT_EQ(GameManager::VisitEndedMsg, "The host closed the island.");
    EXPECT_FALSE(VisitEndedNotice::NeverBegan);
}

// A host that never takes the connection fails the visit in no particular state, and the reason, read at home, asks
// for no tap on a title that the player has left.
TEST_F(LoginTest, AVisitWhoseHostNeverAnswersSaysSoAtHomeWithoutATapToRetry) {
    Platform::Install(std::make_unique<Platform_Android>());
    // The entry is well formed and the login gets as far as the connection, but the test runs no
    // server on that port.
    Gateway.Answer("/entry", R"({"cluster_mode": "editable", "frontend_addresses": ["127.0.0.1:1"]})");
    SetOutForTheHost(Gateway);
    OpenTitle();
    ASSERT_TRUE(RunUntil([] { return !GameManager::VisitEndedMsg.empty(); }, FrameSeconds));
    EXPECT_THAT(GameManager::VisitEndedMsg, HasSubstr("network"));
    EXPECT_TRUE(VisitEndedNotice::NeverBegan);
    // The title's own error text asks for a tap to try again, so that part must be left out of the
    // reason carried home.
    EXPECT_THAT(GameManager::VisitEndedMsg, testing::Not(HasSubstr("Tap the screen")));
}

} // namespace
} // namespace Tarvish::Testing
