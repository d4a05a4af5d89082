/*
 * Runs the game manager against a scripted server and puts the shared state back after each test.
 * SetUp replaces the scenes with bare ones and has the server served from the frame loop, so
 * everything that waits for a reply has to run frames. LogIn then goes through the connection,
 * authentication, the main scene and readiness in that order. The last two methods count the
 * requests reported as unanswered, by moving the clock rather than by waiting.
 */
#include "support/client/GameSession.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/Frame.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/finder/VisitEndedNotice.h"
#include "ui/toolkit/text/TextBuilder.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish::Testing {
void GameSession::SetUp() {
    PreferenceStore::Reload();
    PreferenceStore::SetString("option:locale", "en_US");
    for (const char* scene : {"scenes/Title.xml", "scenes/Main.xml"}) {
        WriteContent(scene, R"(<Node><Node name="GameManager"><GameManager/></Node></Node>)");
    }
    // A test may reset the server in mid-session, so each frame looks whether it is still there.
    Frame::On(Frame::Phase::Input).Add(this, [this] {
        if (Server) Server->Serve();
    });
    Connections::Reset();
    Scene::Load("Title");
    AwaitScene("Title");
}

void GameSession::TearDown() {
    Server.reset();
    Scene::Clear();
    Connections::Reset();
    Platform::Install(nullptr);
    LocalizeSystem::Unload();
    // Lines break as they did before the game announced its locale, for the tests that follow in this program.
    TextBuilder::WrapBySeperatorOnly = false;
    GameManager::SetCluster("", "", ClusterMode::Online);
    GameManager::IsSceneClosing = GameManager::IsReady = false;
    GameManager::Emigrated = GameManager::EmigratedType::None;
    GameManager::ConnectCluster = nullptr;
    GameManager::VisitsHost = false;
    GameManager::PlayerId.clear();
    GameManager::LastEvictedMsg.clear();
    GameManager::VisitEndedMsg.clear();
    VisitEndedNotice::NeverBegan = false;
    Logic::PlayGuide::PlayGuideSystem::HeardLines.clear();
}

void GameSession::LogIn(ClusterMode mode) {
    GameManager& manager = *GameManager::Instance();
    GameManager::SetCluster("test", Gateway.Url(), mode);
    // The answer is set before connecting, so that it is there whenever the client asks for the
    // terrain.
    Gateway.Answer("/terrains/" + Server->Welcome.Region.TerrainId, R"({"tile_count": [64, 64]})");
    GameManager::PlayerId = "player";
    GameManager::SessionToken = "token";
    manager.SetEndpoints({{"127.0.0.1", Server->Port()}});
    manager.TryConnect();
    Server->Await(Connections::Frontend());

    manager.SendAuthMessage({this, [] { Scene::Load("Main"); }},
                            {this, [](const std::string& text) { ADD_FAILURE() << text; }});
    AwaitScene("Main");
    // The bare scene brings no terrain, so one is added by hand and its loading declared finished
    // before the client reports ready.
    Node::Create("Terrain")->Add<BareTerrain>()->FinishChunksLoading();
    manager.SendReady();
    ASSERT_TRUE(RunUntil([] { return GameManager::IsReady; }));
}

void GameSession::AwaitScene(std::string_view name) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return Scene::Name() == name && !Scene::IsLoading(); })) << name;
}

int GameSession::TimesToldUnanswered(const std::function<void()>& send) {
    // In the place of the game's handler, which shows the notice.
    Connections::Frontend().On<Messages::TimedOut>(this, [this] { ++_toldUnanswered; });
    const auto waitOut = [] {
        // One second past the limit makes every request sent so far overdue; the frames after it
        // let the connection notice.
        Time::Advance(Network::Connection::ReplySeconds + 1);
        RunFor(0.1);
    };
    // Requests left from earlier run out here, and the count is cleared after them, so that only
    // what send causes is counted.
    waitOut();
    _toldUnanswered = 0;
    send();
    waitOut();
    return _toldUnanswered;
}

void GameSession::ExpectEachToldUnansweredOnce(std::initializer_list<Sending> sendings) {
    for (const auto& sending : sendings) {
        SCOPED_TRACE(sending.Request);
        EXPECT_EQ(TimesToldUnanswered(sending.Send), 1);
    }
}

} // namespace Tarvish::Testing
