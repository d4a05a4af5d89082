#include "app/Game.h"

#include "app/GameManager.h"
#include "app/LaunchOptions.h"
#include "app/StoreReview.h"
#include "app/assets/AssetBundleInfo.h"
#include "app/platform/Platform.h"
#include "app/settings/ConfigInstance.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/Image.h"
#include "engine/templates/Templates.h"
#include "engine/window/Window.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connections.h"
#include "offline/clusters/Clusters.h"
#include "offline/server/Servers.h"
#include "ui/framework/controls/web/WebBrowserControl.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish {
namespace {

std::unique_ptr<Window> OpenWindow(const LaunchOptions& options) {
    const Screen::Resolution size = options.WindowSize.value_or(Screen::DefaultResolution);
    // Without a size asked for, the usual one fits the display; a phone's screens stand as the display does.
    return Window::Open({.Width = size.Width,
                         .Height = size.Height,
                         .Offscreen = options.Offscreen,
                         .FitDesktop = !options.WindowSize,
                         .TurnWithDesktop = options.UseMobileInterface});
}

constexpr std::string_view IconPicture = "movies/pictures/icon.png";

void ShowIcon(Window& window) {
    if (window.IsOffscreen()) return;
    const std::optional<std::string> bytes = Content::Read(IconPicture);
    const std::optional<Image> picture = bytes ? Image::Decode(*bytes) : std::nullopt;
    if (!picture) return Debug::LogError(Concat("The window's icon ", IconPicture, " could not be read"));
    window.SetIcon(*picture);
}

void OverrideSettings(const LaunchOptions& options) {
    if (options.WindowSize) Screen::SetResolution(options.WindowSize->Width, options.WindowSize->Height);
    if (!options.Locale.empty())
        ConfigInstance::ChangeValue("locale", LocalizeSystem::SetLocale(options.Locale), false);
}

} // namespace

Game::Game(const LaunchOptions& options) {
    std::filesystem::create_directories(options.DataFolder);
    Files::SetDataFolder(std::filesystem::canonical(options.DataFolder));
    PreferenceStore::Reload();
    // While the window opens and the title is built.
    Offline::Servers::ReadAhead();
    AssetBundleInfoHolder::ReadAhead();
    if (options.Developer) Debug::SetDebugBuild(true);
    Logic::Clusters::Clusters::Extra = Debug::IsDebugBuild() ? options.Clusters : decltype(options.Clusters){};
    Platform::Install(options.UseMobileInterface ? std::make_unique<Platform_Android>() : nullptr);
    EventCamera::MouseIsFinger = options.UseMobileInterface;
    Platform::ConfiguredCountry = options.Country;
    // The interface's atlases are the largest pictures that the title's first frame waits for: their decoding begins
    // here, beside the window's opening and the title's making, once the interface is known.
    if (UISpriteManager* sprites = UISpriteManager::Instance()) sprites->LoadAhead();

    // A window left open by whoever ran the game before takes the size asked for before the settings read its shape.
    if (!Window::Current()) {
        _window = OpenWindow(options);
        ShowIcon(*_window);
    } else if (options.WindowSize)
        Screen::SetResolution(options.WindowSize->Width, options.WindowSize->Height);
    Application::Start();
    OrientationController::InstallEvent();
    StoreReview::InstallEvent();
    WebBrowserControl::Initialize();
    GameManager::Create("GameManager");
    // What the play guide has said lasts while the game runs: started again, it says the current step's lines anew.
    Logic::PlayGuide::PlayGuideSystem::HeardLines.clear();
    OverrideSettings(options);
    Scene::Load("Title");
}

Game::~Game() {
    Application::Stop();
    ScreenInfo::Shutdown();
    Http::Shutdown();
    Connections::Reset();
    // The templates' textures and meshes must go before their context does.
    Templates::Forget();
}

} // namespace Tarvish
