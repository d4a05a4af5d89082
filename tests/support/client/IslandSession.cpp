/*
 * Plays the real main scene against a local island server in the same process. SetUp starts the
 * server and gives it a turn in each frame; Land makes the character, opens a session, connects
 * and waits until the terrain is ready. Land and GoTo both end in Settle, which waits for chunks
 * and draws one picture. Drawing is otherwise off, so frames run without the cost of rendering. A
 * wait that runs out throws, with the errors logged so far in its message.
 */
#include "support/client/IslandSession.h"

#include "logic/playguide/PlayGuideSystem.h"
#include "ui/screens/chapter/ChapterGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/json/Json.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/ModelInfo.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/TransitionCurtain.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish::Testing {
namespace {

constexpr int CardStartFrames = 30;

/// For a chunk's sprites and models, which follow it over several frames.
constexpr double SettleSeconds = 0.5;
constexpr float Noon = 12;

// Each step moves game time by frameSeconds, a millisecond unless told otherwise. Pass a longer
// one for what lasts seconds of game time.
void WaitFor(std::string_view what, const std::function<bool()>& condition, double frameSeconds = 0.001) {
    if (!RunUntil(condition, frameSeconds))
        throw std::runtime_error(Concat("Gave up waiting for ", what, "\n", TakeErrors()));
}

void LoadWhatTheTitleWould() {
    AssetBundleManager::Instance()->Initialize();
    AssetBundleManager::Instance()->PrecacheAssets();
    SoundManager::Instance()->Initialize();
    WaitFor("the assets", [] {
        return AssetBundleManager::Instance()->IsPrecachedAssetsReady() &&
               SoundManager::Instance()->BankLoadState() == SoundBanksLoader::State::Loaded;
    });
}

/// Encoded for the form, as the creator would send it.
std::string RandomFarmersLook() {
    Messages::PlayerDisplay display;
    EditPlayerDisplayProxy::FillRandomPlayerDisplayData(false, Shared::Player::Job::Farmer, display);
    return HttpClient::Escape(Json::Write(ModelInfo::Of(display)));
}

} // namespace

void IslandSession::SetUp() {
    _display.emplace(ScreenSize.x, ScreenSize.y);
    Graphics::SetEnabled(false);
    // The base SetUp overwrites this scene with a bare one, so its text is read before that and
    // written back after. Read later, it would be the bare one.
    const std::string mainScene = Content::Read("scenes/Main.xml").value();
    GameSession::SetUp();
    WriteContent("scenes/Main.xml", mainScene);

    Yaml::Util::Loader::Load();
    Island.emplace();
    // The server gets its turn inside the frame, so whatever waits for its messages must keep
    // running frames, as WaitFor does.
    Frame::On(Frame::Phase::Input).Add(this, [this] { Island->Process(); });
}

void IslandSession::TearDown() {
    // The scene and connections go while the server still exists. The input handler uses Island
    // without testing it, so no frame may reach that handler once the island is reset.
    GameSession::TearDown();
    LapseCallbacks();
    Island.reset();
    TerrainMeta::Reset();
    _display.reset();
}

void IslandSession::Land() {
    LoadWhatTheTitleWould();
    Island->Post("/players", "name=Robin&gender=female&job=3&region=pe10gr_1&model_info=" + RandomFarmersLook());
    // The session belongs to the character just posted, and its id and token are what the game
    // manager authenticates with below.
    const Credentials session = Island->OpenSession();
    GameManager::SetCluster("test", Concat("http://127.0.0.1:", Island->Web.Port()), ClusterMode::Editable);
    GameManager::PlayerId = session.EntityId;
    GameManager::SessionToken = session.Token;

    GameManager& manager = *GameManager::Instance();
    manager.SetEndpoints({{"127.0.0.1", Island->Game.Port()}});
    manager.TryConnect();
    // Authentication goes over this connection, so it has to stand first.
    WaitFor("the connection", [] { return Connections::Frontend().Connected(); });
    manager.SendAuthMessage({this, [] { Scene::Load("Main"); }},
                            {this, [](const std::string& text) { ADD_FAILURE() << text; }});
    WaitFor("the island", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); });
    UIManager::ShowLoadingCurtain<TransitionCurtain>()->PlayColorRoutine(0, 0, Colors::Clear); // Lifts it at once.
    TimeGauge::SetTimeZone(Noon, Noon);
    // The play guide would greet every new character with its lessons, which no fixture here is about.
    if (Logic::PlayGuide::PlayGuideSystem::HasInstance())
        Logic::PlayGuide::PlayGuideSystem::Instance()->CompleteAllEvents();
    // A chapter's card that the guide had begun plays to its end, as it would for anyone, once it has come up.
    for (int frame = 0; frame < CardStartFrames; ++frame) Frame::Step(FrameSeconds);
    // It lasts seconds, which frames of a millisecond would take longer to play than a loaded machine allows.
    WaitFor(
        "the chapter's card to end",
        [] {
            // Having no chapter group counts as ended, or the wait would run out where none was
            // made.
            const ChapterGroup* chapters = UIManager::FindScript<ChapterGroup>();
            return !chapters || !chapters->IsPlaying();
        },
        FrameSeconds);
    Settle();
}

void IslandSession::LandPastTheCurtain() {
    Land();
    constexpr double Step = 0.05, Patience = 15;
    // At 0.05 seconds a step this is about 300 frames. Running out of patience does not throw: the
    // caller then goes on with the curtain still down.
    for (double waited = 0; waited < Patience && UIManager::IsLoadingCurtain(); waited += Step) Frame::Step(Step);
}

void IslandSession::GoTo(Point2 tile) {
    PlayerController::Instance()->Teleport(Terrain::Util::TilePositionToClientPosition(tile, true),
                                           PlayerController::TeleportType::Unknown, true);
    Settle();
}

void IslandSession::Settle() {
    // Loading may not have begun when the player has just been moved; without these frames the
    // wait below could pass at once.
    RunFrames(2);
    WaitFor("the chunks", [] { return !TerrainBase::Instance()->IsChunkLoading(); });
    // The picture is thrown away. It is taken because characters animate only after they have been
    // drawn once.
    Look();
    RunFor(SettleSeconds);
}

Image IslandSession::Look(std::string_view name) {
    Graphics::SetEnabled(true);
    Image picture = _display->Shoot(name);
    Graphics::SetEnabled(false);
    return picture;
}

PlayerBehavior& IslandSession::Me() {
    return PlayerController::Player();
}

// Searches square rings about the player: reach 0 is the player's own tile, reach 1 the eight
// around it, and so on. Nearness is thus the larger of the two offsets, so (2, 2) is as near as
// (2, 0). Within a ring the lowest x wins, then the lowest y. The tiles are not held to the map,
// so suits must cope with those outside it.
Point2 IslandSession::FindTile(const std::function<bool(Point2)>& suits) {
    const Point2 center = Me().CurrentTile();
    for (int reach = 0; reach <= Terrain::Util::NumTilesInChunkX; ++reach) {
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                const Point2 tile(center.x + x, center.y + y);
                if (std::max(std::abs(x), std::abs(y)) == reach && suits(tile)) return tile;
            }
        }
    }
    throw std::runtime_error("No tile near the player suits");
}

} // namespace Tarvish::Testing
