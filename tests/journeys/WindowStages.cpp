// The game in a real window where its way of drawing parts most from the offscreen picture's: what draws into a target
// of its own and is then shown (the figures of the creator and of the character screen, the film, the camera mode),
// what blends over the world (the weather, the names over things, fading curtains, a question's backdrop), and what is
// drawn again only where it changed (a screen or a card opened and closed over a still island, a resized window).
// Played with --window; at each moment what the window shows must agree with the offscreen picture of it.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "app/settings/ConfigInstance.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/engine/WindowManager.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "world/environment/TimeGauge.h"
#include "world/environment/WeatherManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Tarvish::Testing {
namespace {

/// As the window journey settles: what is drawn again only when it changes has time to be kept.
constexpr double SettlingSeconds = 2;

void ExpectAgreement(Player& player, std::string_view moment, double settling = SettlingSeconds) {
    player.Step(Concat("comparing the window with the offscreen picture: ", moment));
    player.PlayInRealTime(settling);
    player.ExpectWindowAgrees(moment);
}

/// The prologue's card, its conductor, the question to skip it and the film that it skips to.
void ThroughThePrologue(Player& player) {
    Road::PressStart(player);
    player.WaitFor("PrologueCurtain/Year");
    ExpectAgreement(player, "the year's card over the train", 0.5);
    player.WaitUntilGone("PrologueCurtain");
    player.WaitFor("Main/Talk/Box/Text");
    ExpectAgreement(player, "the conductor's first words");
    player.Click("MenuButton");
    player.Click("MenuPanel/Skip");
    player.WaitFor("MessageBox/" + Player::Label("확인"));
    ExpectAgreement(player, "the question to skip, over the train");
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitFor("FullScreenMovieGroup/Screen/Film");
    ExpectAgreement(player, "the film", 1);
    player.WaitUntilGone("FullScreenMovieGroup/Screen/Film", 30);
    player.WaitFor("RegionPage");
}

/// The creator's pages that show the figure, drawn by a camera of its own into a picture of its own.
void ThroughTheCreator(Player& player) {
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::ChooseGender(player, false);
    Creator::ChooseJob(player, Shared::Player::Job::Farmer);
    ExpectAgreement(player, "the creator's figure");
    Creator::Next(player);
    Creator::ChooseLook(player, "ColorTab", 1, 4);
    ExpectAgreement(player, "the creator's looks");
    Creator::Next(player);
    Creator::GiveName(player, "Robin");
    Road::StepAshore(player);
    Road::PassGuide(player);
}

void Weather(Player& player, WeatherManager::Weather weather, std::string_view moment) {
    player.Step(Concat("the weather turning: ", moment));
    WeatherManager::Instance()->SetWeather(weather);
    ExpectAgreement(player, moment, 4);
}

/// Opened over the island and closed again: the island that the screen covered is drawn again where it was covered.
void OpenAndClose(Player& player, std::string_view entry, std::string_view moment, const std::function<bool()>& isOpen,
                  std::string_view close) {
    player.Step(Concat("opening ", moment));
    Road::ChooseFromMenu(player, entry);
    player.WaitUntil(moment, isOpen);
    Road::CloseMenu(player);
    ExpectAgreement(player, moment);
    player.Click(close);
    player.WaitUntil(Concat(moment, " to close"), [&] { return !isOpen(); });
    Road::CloseMenu(player);
    ExpectAgreement(player, Concat("the island, ", moment, " closed"));
}

/// By the menu on the phone, by its key on the PC.
void OpenBag(Player& player) {
    player.Step("opening the bag");
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    Road::CloseMenu(player);
}

/// An item's card shown over the bag and put away again.
void ItemCard(Player& player) {
    OpenBag(player);
    const auto* grid = player.WaitFor("InventoryGroup/Content/Bag/Grid").Get<ItemList>();
    player.WaitUntil("an item in the bag", [] { return !InventorySystem::Instance()->PlayerItemList().empty(); });
    const std::string item = InventorySystem::Instance()->PlayerItemList().front()->Id;
    player.WaitUntil("its icon", [&] { return grid->FindIcon(item) != nullptr; });
    player.Wait(0.4);
    ExpectAgreement(player, "the bag");
    player.Step("covering the window with another program's, over the bag");
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::SetCovered(window, true), "the other window to be laid over the game's");
    player.WaitUntil("the game to know that it is covered", [] { return Application::IsCovered(); });
    player.Wait(1);
    player.Expect(WindowManager::SetCovered(window, false), "the other window to be taken away");
    player.WaitUntil("the game to know that it is seen again", [] { return !Application::IsCovered(); });
    ExpectAgreement(player, "the bag, uncovered");
    player.Step("choosing an item");
    player.ClickAt(Player::CenterOf(*grid->FindIcon(item)->GetNode()));
    player.WaitUntil("the item chosen", [&] { return grid->IsSelected(item); });
    ExpectAgreement(player, "the bag, an item chosen");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    ExpectAgreement(player, "the island, the bag closed");
}

/// Hours of the island go by in long frames, a day being 48 minutes of game time.
void WaitForNight(Player& player) {
    player.Step("waiting for the night");
    const double usual = std::exchange(player.FrameSeconds, 0.25);
    player.WaitUntil("the night", [] { return TimeGauge::CheckTime(23, 23.5f); }, TimeGauge::TotalTimeInSec * 1.5);
    player.FrameSeconds = usual;
}

/// The day clock's card, shown over the island and put away by Back.
void Tooltip(Player& player) {
    player.Step("showing the clock's card");
    for (int click = 0; click < 4 && !player.Find("WidgetTooltipControl"); ++click) {
        player.Click("DayClockGroup/Clock");
        for (int wait = 0; wait < 10 && !player.Find("WidgetTooltipControl"); ++wait) player.Wait(0.2);
    }
    player.WaitFor("WidgetTooltipControl");
    ExpectAgreement(player, "the clock's card");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("WidgetTooltipControl");
    ExpectAgreement(player, "the island, the clock's card gone");
}

bool IsRingOpen() {
    return InteractionMenuListWidgetBase::IsShow ||
           (InteractionSystem::HasInstance() && InteractionSystem::Instance()->Target() != nullptr);
}

/// The ring around a tree, over the island, and the island once it has gone.
void TreeRing(Player& player) {
    player.Step("opening a tree's ring");
    const std::optional<Point2> tile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tile.has_value(), "a tree near the player");
    const Node* tree = TerrainBase::Instance()->GetTileObject(*tile)->NaturalObject->GetNode();
    const Vector2 over = Ring::PointOn(
        player, *tree, Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree))));
    player.ClickAt(over);
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
    ExpectAgreement(player, "a tree's ring");
    // The touch ring stays, and goes from one thing to the next as the player walks by.
    if (player.IsMobile()) return;
    player.Press(KeyCode::Escape);
    player.WaitUntil("the ring to close", [] { return !IsRingOpen(); });
    ExpectAgreement(player, "the island, the ring gone");
}

/// The camera mode, and a photograph taken in it, kept and shown over the shade.
void Photograph(Player& player) {
    auto& capture = *UIManager::FindScript<ScreenCaptureGroup>();
    const auto taken = [&] {
        player.WaitUntil("the picture to be kept", [&] { return capture.LastPicture().has_value(); });
        player.WaitFor("ScreenCaptureGroup/Preview/Picture");
        ExpectAgreement(player, "the photograph just taken");
    };
    player.Step("taking a photograph");
    if (player.IsMobile()) {
        Road::ChooseFromMenu(player, "Screenshot");
        player.WaitUntil("the camera mode", [&] { return capture.IsOpened(); });
        Road::CloseMenu(player);
        ExpectAgreement(player, "the camera mode");
        player.Click("ScreenCaptureGroup/Controller/Shutter");
        taken();
    } else {
        // The capture key shoots at once; a tap on the preview goes back to the shutter.
        player.Press(KeyCode::F12);
        taken();
        player.Click("ScreenCaptureGroup/Preview/Picture");
        player.WaitUntilGone("ScreenCaptureGroup/Preview/Picture");
        ExpectAgreement(player, "the camera mode");
    }
    player.Click("ScreenCaptureGroup/Top/Close");
    player.WaitUntil("the camera mode to close", [&] { return !capture.IsOpened(); });
    Road::CloseMenu(player);
    ExpectAgreement(player, "the island, the camera mode closed");
}

/// A pavilion's ghost and the grid under it, laid over the island before it is placed.
void BuildPreview(Player& player) {
    player.Step("choosing where to build a pavilion");
    StructureSteps::OpenBlueprint(player, "주거", "정자");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    ExpectAgreement(player, "a pavilion's grid");
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::CloseMenu(player);
    ExpectAgreement(player, "the island, the grid gone");
}

void Resized(Player& player, Screen::Resolution size) {
    player.Step(Concat("resizing the window to ", size.Width, "x", size.Height));
    Screen::SetResolution(size.Width, size.Height);
    player.WaitUntil("the new size", [&] { return Screen::Width() == size.Width && Screen::Height() == size.Height; });
    ExpectAgreement(player, Concat("the island at ", size.Width, "x", size.Height));
    player.Step("opening the world map by the minimap");
    player.Click("MinimapGroup/Frame");
    player.WaitFor("WorldMapGroup/Close");
    ExpectAgreement(player, Concat("the world map at ", size.Width, "x", size.Height));
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
    OpenBag(player);
    ExpectAgreement(player, Concat("the bag at ", size.Width, "x", size.Height));
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

} // namespace

JOURNEY(window_stages) {
    player.Expect(player.IsInWindow(), "to be played with --window");
    Road::AwaitTitle(player);
    ThroughThePrologue(player);
    ThroughTheCreator(player);
    ExpectAgreement(player, "the island");

    Weather(player, WeatherManager::Weather::Rainy, "rain");
    Weather(player, WeatherManager::Weather::Snowy, "snow");
    Weather(player, WeatherManager::Weather::Sunny, "sun");

    if (!player.IsMobile()) {
        player.Step("showing the names of the things around");
        player.Press(KeyCode::LeftAlt);
        ExpectAgreement(player, "the names of the things around");
        player.Press(KeyCode::LeftAlt);
    }

    Tooltip(player);
    if (!player.IsMobile()) TreeRing(player);
    ItemCard(player);
    BuildPreview(player);
    OpenAndClose(
        player, "CharacterOnMenu", "the character screen",
        [] { return UIManager::FindScript<CharacterInfoGroup>()->IsOpened(); }, "CharacterInfoGroup/Title/Close");
    Photograph(player);
    OpenAndClose(
        player, "Encyclopedia", "the encyclopedia",
        [] { return UIManager::FindScript<EncyclopediaGroup>()->IsOpened(); }, "EncyclopediaGroup/Title/Close");
    OpenAndClose(
        player, "Config", "the settings", [&] { return player.Find("ConfigGroup/Tabs/default") != nullptr; },
        "ConfigGroup/Close");

    Resized(player, {1023, 767});
    Resized(player, Screen::DefaultResolution);
    if (player.IsMobile()) {
        // The desktop's window manager draws a title bar over the window and a thin frame round it: the window
        // turned upright is as tall as the display's free area leaves room for, frame and all, and lies whole on it.
        player.Step("holding the phone upright in a window with a frame");
        constexpr int TitleBar = 30, Border = 4;
        player.Expect(
            WindowManager::SetFrame(X11Window::Of(Window::Current()->Native()), TitleBar, Border, Border, Border),
            "the window manager's frame to reach the window");
        player.Wait(0.5);
        ConfigInstance::ChangeValue("orientation", "Portrait");
        player.WaitUntil("the window upright", [] { return Screen::Height() > Screen::Width(); });
        const Screen::Resolution desktop = Screen::DesktopResolution();
        player.Expect(Screen::Height() + TitleBar + Border <= desktop.Height,
                      Concat("the upright window with its frame on the display of ", desktop.Height, " rows, not ",
                             Screen::Height(), " high"));
        ExpectAgreement(player, "the island, upright");
        OpenAndClose(
            player, "CharacterOnMenu", "the upright character screen",
            [] { return UIManager::FindScript<CharacterInfoGroup>()->IsOpened(); }, "CharacterInfoGroup/Title/Close");
        ConfigInstance::ChangeValue("orientation", "Landscape");
        player.WaitUntil("the window lying", [] { return Screen::Width() > Screen::Height(); });
        ExpectAgreement(player, "the island, lying again");
    }

    player.Step("asking to quit");
    if (player.IsMobile()) {
        player.Press(KeyCode::Escape);
    } else {
        if (!player.Find("ExitGame")) player.Click("MenuButton");
        player.Click("ExitGame");
    }
    const std::string question = Concat("MessageBox/", Player::Label("종료하시겠습니까?"));
    player.WaitFor(question);
    ExpectAgreement(player, "the question to quit, over the island");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(question);
    Road::CloseMenu(player);
    ExpectAgreement(player, "the island, the question gone");
    if (player.IsMobile()) TreeRing(player);

    WeatherManager::Instance()->SetWeather(WeatherManager::Weather::Snowy);
    WaitForNight(player);
    ExpectAgreement(player, "snow at night", 4);
}

} // namespace Tarvish::Testing
