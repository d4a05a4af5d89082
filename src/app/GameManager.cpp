// Start-up, scene flow and the frame's pump. The login session is in GameManagerSession.cpp.
#include "app/GameManager.h"

#include "app/GameSystem.h"
#include "app/errors/ErrorReporter.h"
#include "app/platform/CurrentBundleVersion.h"
#include "app/platform/DeviceInfo.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "core/formatting/Format.h"
#include "core/web/OutsideAddresses.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "ui/framework/display/ScreenInfo.h"

namespace Tarvish {

// Carries the client's session across scenes, from waking to quitting. The lasting instance hooks
// the scene and quit events once, while the session's own set-up in OnStart runs again whenever
// the title returns. Each update then pumps the local server and both connections. On quitting,
// last messages go out before the closing flag is raised, and disabling closes the connections and
// ends the local server.
DEFINE_COMPONENT(GameManager);

std::shared_ptr<const Region> GameManager::Region = Region::UnknownRegion();

bool GameManager::IsSceneName(std::string_view name) {
    return Scene::Name() == name;
}

bool GameManager::IsMainScene() {
    return IsSceneName(Platform::Instance().MainSceneName());
}

bool GameManager::IsTitleScene() {
    return IsSceneName("Title");
}

// Only records the choice; no connection is opened or closed here. The enum is written with its
// namespace because the member ClusterMode hides its name inside the class.
void GameManager::SetCluster(std::string clusterKey, std::string gatewayUrl, Tarvish::ClusterMode mode) {
    ClusterKey = std::move(clusterKey);
    GatewayUrl = std::move(gatewayUrl);
    ClusterMode = mode;
}

std::string GameManager::GetClusterListUrl() {
    return Strings::Format(OutsideAddresses::Current().ClusterListUrlFormat, CurrentBundleVersion::GetClientVersion());
}

void GameManager::OnAwake() {
    IsSceneClosing = false;
    IsPrologueMode = IsSceneName("Prologue");
    // A scene's spare copy stops here, having refreshed the two flags above. Going on would
    // subscribe the handlers twice and wipe the region and readiness of a running session.
    if (!Used) return;

    Log::Received().Add(this, ErrorReporter::OnLogEntry);
    // Early enough for whatever wakes in the title ahead of the copy there.
    Scene::Unloaded().Add(this, [] { IsSceneClosing = false; });
    Scene::Loaded().Add(this, &GameManager::OnSceneLoaded);
    Application::Quitting().Add(this, &GameManager::OnQuit);

    IsReady = false;
    Region = Region::UnknownRegion();
    PersonalRegionId.clear();
    DeviceInfo::Init();
    ScreenInfo::Init();
    ConfigInstance::Initialize();
}

void GameManager::OnStart() {
    SessionToken.clear();
    RegisterDefaultHandlers();
    // Old subscribers go before the systems are reset and Started is raised, so that handlers
    // added in answer to either belong to the new session and stay.
    for (EventBase* event : std::initializer_list<EventBase*>{&MainSceneLoaded, &WelcomeReceived, &YamlLoaded,
                                                              &PreReconnect, &PostReconnect, &Ready}) {
        event->Clear();
    }
    GameSystemUtil::Reset();
    Started.Raise();
}

void GameManager::OnSceneLoaded() {
    if (IsMainScene()) {
        // The island has been chosen: whatever the title's list did not take is not needed.
        Offline::WorldContext::DropReadAheads();
        MainSceneLoaded.Raise();
        Connections::Frontend().ForceSyncClock();
        // Cleared after MainSceneLoaded, whose listeners can still read why the player came: after
        // a warp they see Warp, then it becomes None. Left set, it would make OnConnectionClosed
        // take a later loss for a move and skip the reconnect.
        Emigrated = EmigratedType::None;
    } else if (IsTitleScene() && HasStarted()) {
        // On the first title the component's own start does this; HasStarted keeps it from running
        // twice.
        OnStart();
    }
}

void GameManager::OnUpdate() {
    Offline::Server::Process();
    Connections::Frontend().Process();
    // Judged after the frontend has been processed, so that replies which piled up during a long
    // frame are taken in before the host is called silent.
    CheckHostSilence();
    Connections::Zevorazoro().Process();
    Connections::Zevorazoro().MaybeSendKeepalive();

    if (Input::IsHeld(KeyCode::LeftAlt) && Input::WentDown(KeyCode::Return)) ScreenInfo::ToggleScreenMode();
}

void GameManager::OnDisable() {
    // A spare copy going away with its scene must not hang up the live session.
    if (!Used) return;
    // Without a game manager there is no title to return to.
    if (IsDoomed()) Connections::Frontend().ConnectionClosed.RemoveAll(this);
    Connections::Frontend().Close();
    Connections::Zevorazoro().Close();
    Offline::Server::EndServer();
}

// Listeners of Leaving send first, the flush pushes that out, and the local server gets a turn at
// once, since the caller may close the connection before another update.
void GameManager::SendLastWords() {
    if (!Connections::Frontend().Connected()) return;
    Leaving.Raise();
    Connections::Frontend().Flush();
    Offline::Server::Process();
}

void GameManager::OnQuit() {
    SendLastWords();
    // Raised before the connections close, so that OnConnectionClosed returns early instead of
    // starting a reconnect.
    IsSceneClosing = true;
    Quitted.Raise();
}

} // namespace Tarvish
