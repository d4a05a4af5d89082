// The game in a real window, as a player's machine draws it: played with --window, which starts a virtual display in
// the journey's own network namespace. At the title, in character creation, on the island and over a screen, what the
// window shows must agree with the offscreen picture of the same moment.
#include "engine/window/Window.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/settings/ConfigInstance.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CameraPass.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/items/ItemData.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Homestead.h"
#include "support/client/journey/Road.h"
#include "support/engine/WindowManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/ArtifactAddonController.h"
#include "ui/screens/building/ArtifactAddonSelector.h"
#include "ui/screens/hud/helpers/InteractionHelperGroup_PC.h"
#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "ui/toolkit/text/UIInput.h"
#include "world/environment/TimeGauge.h"

#include <string>
#include <utility>

namespace Tarvish::Testing {
namespace {

/// Long enough for what the game draws again only when it changes, and what keeps changing, to settle as it does
/// at a player's frame rate.
constexpr double SettlingSeconds = 2;

/// Where a click or a tap on the ground takes the player: down and to the right of them, on the shore where they land.
constexpr Vector2 TappedOffset{0.15f, -0.15f};

void WalkByTapping(Player& player) {
    player.Step(player.IsMobile() ? "walking by a tap on the ground" : "walking by a click on the ground");
    const auto where = [] { return PlayerBehavior::LocalPlayer()->GetNode()->Position(); };
    const Vector3 start = where();
    const Vector2 spot =
        Vector2(MainCamera::WorldToScreenPos(start)) + TappedOffset * Vector2(Screen::Width(), Screen::Height());
    const Vector3 goal = MainCamera::ScreenPosToWorldPos(spot, start.y);
    const float away = glm::distance(Vector2(start.x, start.z), Vector2(goal.x, goal.z));
    player.ClickAt(spot);
    player.WaitUntil("the player to walk to where the ground was touched", [&] {
        const Vector3 now = where();
        return glm::distance(Vector2(now.x, now.z), Vector2(goal.x, goal.z)) < away / 4;
    });
}

/// Hours of the island go by in long frames, a day being 48 minutes of game time.
void WaitForNight(Player& player) {
    player.Step("waiting for the night");
    constexpr double HourStep = 0.25;
    const double usual = std::exchange(player.FrameSeconds, HourStep);
    player.WaitUntil("the night", [] { return TimeGauge::CheckTime(23, 23.5f); }, TimeGauge::TotalTimeInSec * 1.5);
    player.FrameSeconds = usual;
    // Hours without input doze the character off; a step wakes it.
    Road::Walk(player, 0.2);
}

/// By the menu on the phone, by its key on the PC.
void OpenBag(Player& player) {
    player.Step("opening the bag");
    if (player.IsMobile())
        Road::ChooseFromMenu(player, "Inventory");
    else
        player.Press(KeyCode::I);
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
}

void ExpectAgreement(Player& player, std::string_view moment) {
    player.Step(Concat("comparing the window with the offscreen picture: ", moment));
    player.PlayInRealTime(SettlingSeconds);
    player.ExpectWindowAgrees(moment);
}

/// A window held upright exchanges its sides, and shrinks to stay on the display; turned back it has its old size.
void HoldUpright(Player& player) {
    player.Step("holding the phone upright in a window on a display lower than the window is wide");
    const Screen::Resolution before{Screen::Width(), Screen::Height()};
    const Screen::Resolution desktop = Screen::DesktopResolution();
    const auto turn = [&](const char* orientation, std::string_view shape, auto isDone) {
        ConfigInstance::ChangeValue("orientation", orientation);
        player.WaitUntil(shape, isDone);
        player.PlayInRealTime(0.5);
    };
    turn("Portrait", "the window upright", [] { return Screen::Height() > Screen::Width(); });
    player.Expect(Screen::Width() <= desktop.Width && Screen::Height() <= desktop.Height,
                  Concat("the upright window on the display of ", desktop.Width, "x", desktop.Height, ", not ",
                         Screen::Width(), "x", Screen::Height()));
    turn("Landscape", "the window lying", [] { return Screen::Width() > Screen::Height(); });
    player.Expect(Screen::Width() == before.Width && Screen::Height() == before.Height,
                  Concat("the window back at ", before.Width, "x", before.Height, ", not ", Screen::Width(), "x",
                         Screen::Height()));
}

/// While nobody sees the window, the game draws nothing and goes on at its resting pace.
void ExpectUnseenFrames(Player& player, std::string_view unseen) {
    const int draws = CameraPass::DrawCount();
    const int frames = Time::FrameCount();
    constexpr double Seconds = 2;
    player.PlayInRealTime(Seconds);
    player.Expect(CameraPass::DrawCount() == draws,
                  Concat("nothing drawn while ", unseen, ", not ", CameraPass::DrawCount() - draws, " draws"));
    const int framesUnseen = Time::FrameCount() - frames;
    player.Expect(framesUnseen > 0 && framesUnseen <= Application::RestingFrameRate * Seconds * 1.5,
                  Concat("the game to go on at its resting pace, not ", framesUnseen, " frames in ", Seconds, " s"));
}

/// A minimised window draws nothing while the game goes on at its resting pace; brought back, it shows the moment
/// afresh.
void Minimise(Player& player) {
    player.Step("minimising the window");
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::SetMinimised(window, true), "the window manager's mark to reach the window");
    player.WaitUntil("the game to know that it is minimised", [] { return Application::IsMinimised(); });
    ExpectUnseenFrames(player, "minimised");
    player.Expect(WindowManager::SetMinimised(window, false), "the window manager's mark to reach the window");
    player.WaitUntil("the game to know that it is shown again", [] { return !Application::IsMinimised(); });
}

/// Another program's window laid over the whole of the game's, with no compositor to keep the game's picture: the game
/// draws nothing under it, and once it is taken away shows the moment afresh.
void Cover(Player& player) {
    player.Step("covering the window with another program's");
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::SetCovered(window, true), "the other window to be laid over the game's");
    player.WaitUntil("the game to know that it is covered", [] { return Application::IsCovered(); });
    ExpectUnseenFrames(player, "covered");
    player.Expect(WindowManager::SetCovered(window, false), "the other window to be taken away");
    player.WaitUntil("the game to know that it is seen again", [] { return !Application::IsCovered(); });
}

/// The game asks whether to quit, as the menu's quit does; kept from quitting, it goes on.
void KeepFromQuitting(Player& player, const std::string& picture) {
    const std::string question = Concat("MessageBox/", Player::Label("종료하시겠습니까?"));
    player.WaitFor(question);
    player.Look(picture);
    player.Expect(!Application::IsQuitRequested(), "the game to ask before it ends");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone(question);
    player.Wait(0.5);
    player.Expect(!Application::IsQuitRequested(), "the game to go on when it is kept from quitting");
}

/// The close button on the window's frame asks, as the menu's quit does.
void PressCloseButton(Player& player) {
    player.Step("pressing the window's close button");
    player.Expect(WindowManager::PressCloseButton(X11Window::Of(Window::Current()->Native())),
                  "the window manager's message to reach the window");
    KeepFromQuitting(player, "close_button");
}

/// Closed from the desktop's list of programs while minimised, the game asks to be brought forward, and asks there.
void PressCloseButtonWhileMinimised(Player& player) {
    player.Step("closing the minimised window from the desktop's list of programs");
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::ListenForRequests(window), "the desktop to listen to the window");
    player.Expect(WindowManager::SetMinimised(window, true), "the window manager's mark to reach the window");
    player.WaitUntil("the game to know that it is minimised", [] { return Application::IsMinimised(); });
    player.Expect(WindowManager::PressCloseButton(window), "the window manager's message to reach the window");
    player.WaitUntil("the game to ask the desktop to bring it forward",
                     [&] { return WindowManager::WasAskedToActivate(window); });
    // As the desktop grants it.
    player.Expect(WindowManager::SetMinimised(window, false), "the window manager's mark to reach the window");
    player.WaitUntil("the game to know that it is shown again", [] { return !Application::IsMinimised(); });
    KeepFromQuitting(player, "close_button_minimised");
}

Vector3 PlayerPosition() {
    return PlayerBehavior::LocalPlayer()->GetNode()->Position();
}

float Apart(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

/// Another program takes the focus, as Alt-Tab or a click on another window does, and gives it back.
void SwitchAway(Player& player, std::string_view what) {
    player.Step(Concat("switching to another program ", what));
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::SetFocused(window, false), "the focus to be taken from the window");
    player.WaitUntil("the game to know that it lost the focus", [] { return !Application::IsFocused(); });
}

void SwitchBack(Player& player) {
    player.Step("switching back to the game");
    const X11Window window = X11Window::Of(Window::Current()->Native());
    player.Expect(WindowManager::SetFocused(window, true), "the focus to be given to the window");
    player.WaitUntil("the game to know that it has the focus", [] { return Application::IsFocused(); });
}

/// Where the phone's stick is touched to walk, and a push up from it.
constexpr Vector2 StickAt{0.2f, 0.25f};
constexpr Vector2 StickPush{0, 0.15f};

/// A key held, or a finger on the stick, when the focus goes: its release goes to the other program, and the player
/// must stop, and stay stopped once the game has the focus again.
void SwitchAwayWhileWalking(Player& player) {
    player.Step("walking, held on");
    const Vector2 size(Screen::Width(), Screen::Height());
    const Vector2 stick = StickAt * size;
    if (player.IsMobile()) {
        player.Point(stick, false);
        for (int frame = 0; frame <= 5; ++frame)
            player.Point(stick + StickPush * size.y * (static_cast<float>(frame) / 5), true);
    } else {
        Input::Inject::Key(KeyCode::W, true);
    }
    const Vector3 start = PlayerPosition();
    player.WaitUntil("the player to walk", [&] { return Apart(PlayerPosition(), start) > 1; });
    SwitchAway(player, "while walking");
    player.Wait(1);
    const Vector3 stopped = PlayerPosition();
    player.Wait(2);
    player.Expect(
        Apart(PlayerPosition(), stopped) < 0.05f,
        Concat("the player to stand once the focus went, not to walk ", Apart(PlayerPosition(), stopped), " on"));
    SwitchBack(player);
    player.Wait(2);
    player.Expect(
        Apart(PlayerPosition(), stopped) < 0.05f,
        Concat("the player to stand on with the focus back, not to walk ", Apart(PlayerPosition(), stopped), " on"));
    // What was let go elsewhere: the game heard nothing of it.
    if (player.IsMobile())
        player.Point(stick + StickPush * size.y, false);
    else
        Input::Inject::Key(KeyCode::W, false);
    player.Wait(0.5);
}

/// A line half typed in the chat, its last syllable still being composed, when the focus goes: the desktop's input
/// method gives the syllable up as typed, the field keeps the line, and the next letters go on with it once the game
/// has the focus again, none of them taken for the game's keys.
void SwitchAwayWhileTyping(Player& player) {
    player.Step("typing in the chat");
    Road::OpenChat(player);
    // The phone's field takes the keys once it is touched; the PC's has them as the chat opens.
    if (player.IsMobile()) player.Click("ChattingGroup/Main/Input/Field");
    player.WaitUntil("the chat's field to take the keys", [] { return UIInput::Selection() != nullptr; });
    UIInput* input = UIInput::Selection();
    player.Type("hi ");
    Input::Inject::Composition("하");
    player.Wait(0.2);
    SwitchAway(player, "while a syllable is composed");
    Input::Inject::Text("하");
    player.Wait(0.5);
    player.Expect(Input::Composition().empty() && input->GetValue() == "hi 하",
                  Concat("the syllable typed as the focus went, not \"", input->GetValue(), "\" composing \"",
                         Input::Composition(), "\""));
    SwitchBack(player);
    player.Expect(UIInput::Selection() == input, "the field to have the keys with the focus back");
    const Vector3 standing = PlayerPosition();
    Input::Inject::Key(KeyCode::W, true);
    player.Type("w");
    player.Wait(0.5);
    Input::Inject::Key(KeyCode::W, false);
    player.Wait(0.5);
    player.Expect(input->GetValue() == "hi 하w",
                  Concat("the line to read \"hi 하w\", not \"", input->GetValue(), "\""));
    player.Expect(Apart(PlayerPosition(), standing) < 0.05f, "the letter typed not to walk");
    player.Look("typing_after_switching");
}

/// A door taken from the add-on strip and held over a wall when the focus goes: the game lets go of it, and it goes
/// back to the strip, not onto the wall, nor does the house get it when the screen is closed.
void SwitchAwayWhileHangingADoor(Player& player) {
    player.Step("building a house to hang a door on");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const std::string id = StructureSteps::BuildByPanel(player, "조립식 집", "house_modular", here + Point2(2, 2));
    const Artifact* house = ArtifactManager::Instance()->Find(id);
    player.Expect(house != nullptr, "the house to stand");
    constexpr int Slot = 1;
    StructureSteps::WalkTo(player, house->WorldTile + Point2(1, -2));
    const std::string entry = StructureSteps::OpenAddonStrip(player, *house, Slot, "door_02_plank");

    player.Step("holding the door over the wall");
    const auto& editor = *player.Find("ArtifactGodModeGroup")->Get<ArtifactAddonController>();
    const Vector2 from = Player::CenterOf(*player.Find(entry));
    const Vector2 to = StructureSteps::WallOnScreen(*house, Slot);
    player.Point(from, false);
    constexpr int DragFrames = 10;
    for (int frame = 0; frame <= DragFrames; ++frame)
        player.Point(glm::mix(from, to, static_cast<float>(frame) / DragFrames), true);
    player.WaitUntil("the door in hand over its wall",
                     [&] { return editor.IsSelectAddon() && editor.SelectIndex >= 0; });
    player.Look("door_in_hand");
    SwitchAway(player, "with the door in hand");
    player.Wait(0.5);
    player.Expect(!editor.IsSelectAddon() && !editor.IsModified && !editor.GetModifyAddonItem(Slot),
                  "the door to go back to the strip, not onto the wall");
    SwitchBack(player);
    player.Point(to, false);
    player.Wait(0.5);
    player.Look("door_put_back");
    const auto& page = player.Find("ArtifactGodModeGroup/Strip")->Get<ArtifactAddonSelector>()->CurrentPage();
    player.Expect(
        std::ranges::any_of(page, [](const auto& shown) { return shown && shown->PrototypeId == "door_02_plank"; }),
        "the door on the strip still");
    player.Click("ArtifactGodModeGroup/Close");
    player.WaitUntilGone("ArtifactGodModeGroup/Strip");
    player.Wait(1);
    const auto* building = ArtifactManager::Instance()->Find(id)->GetArtifactComponent<ModularArtifact>();
    player.Expect(!building->GetAddons().Get(Slot), "the house without a door on that wall");
}

/// The bag's close button held down when the focus goes: the game lets go of it without a click, and the bag stays.
void SwitchAwayWhilePressingAButton(Player& player) {
    OpenBag(player);
    player.Wait(0.5);
    const Vector2 close = Player::CenterOf(*player.Find("InventoryGroup/Title/Close"));
    player.Point(close, false);
    player.Point(close, true);
    SwitchAway(player, "with the bag's close button held down");
    player.Wait(0.5);
    SwitchBack(player);
    player.Point(close, false);
    player.Wait(0.5);
    player.Expect(player.Find("InventoryGroup/Content/Bag/Grid") != nullptr,
                  "the bag still open: a press that the focus took away is no click");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

/// Alt held when the focus goes, as Alt+Tab does: the Alt is the desktop's, and the names of the things around stay
/// as they were; struck alone, it shows them.
void SwitchAwayWithAltHeld(Player& player) {
    player.Step("holding Alt as the focus goes");
    const auto namesShown = [] { return UIManager::FindScript<InteractionHelperGroup_PC>()->HelperList().IsShow; };
    const bool before = namesShown();
    Input::Inject::Key(KeyCode::LeftAlt, true);
    player.Wait(0.2);
    SwitchAway(player, "with Alt held");
    player.Wait(0.5);
    SwitchBack(player);
    player.Wait(0.5);
    player.Expect(namesShown() == before, "the names around as they were: the desktop's Alt is not the game's");
    player.Step("striking Alt alone");
    player.Press(KeyCode::LeftAlt);
    player.WaitUntil("the names around toggled", [&] { return namesShown() != before; });
    player.Press(KeyCode::LeftAlt);
    player.WaitUntil("the names around back", [&] { return namesShown() == before; });
}

} // namespace

/// The window losing the focus to another program, and getting it back, in the middle of what a player does.
JOURNEY(window_focus) {
    player.Expect(player.IsInWindow(), "to be played with --window");
    Road::ReachIsland(player);
    SwitchAwayWhileWalking(player);
    if (!player.IsMobile()) SwitchAwayWithAltHeld(player);
    SwitchAwayWhileHangingADoor(player);
    SwitchAwayWhilePressingAButton(player);
    SwitchAwayWhileTyping(player);
}

JOURNEY(window) {
    player.Expect(player.IsInWindow(), "to be played with --window");
    Road::AwaitTitle(player);
    ExpectAgreement(player, "title");
    player.Step("seeing the game's own pointer on the title");
    const auto ownPointer = [&](std::string_view where) {
        if (!player.IsMobile())
            player.Expect(Window::Current()->ShowsOwnCursor(), Concat("the game's own pointer ", where));
    };
    ownPointer("on the title");
    const Screen::Resolution icon = WindowManager::IconSize(X11Window::Of(Window::Current()->Native()));
    player.Expect(icon.Width > 0 && icon.Height > 0, "the window to give the desktop an icon of the game's own");

    Road::PressStart(player);
    player.WaitFor("PrologueCurtain/Year");
    ownPointer("through the prologue");
    Creator::AwaitFirstPage(player);
    ExpectAgreement(player, "creator");
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::ChooseGender(player, true);
    Creator::ChooseJob(player, Shared::Player::Job::Farmer);
    Creator::Next(player);
    Creator::Next(player);
    Creator::GiveName(player, "Robin");

    Road::StepAshore(player);
    Road::PassGuide(player);
    ExpectAgreement(player, "island");
    WalkByTapping(player);

    OpenBag(player);
    ExpectAgreement(player, "screen");
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");

    player.Step("opening the crafting screen");
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Recipes/List");
    ExpectAgreement(player, "crafting");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Recipes/List");

    player.Step("opening the world map by the minimap");
    player.Click("MinimapGroup/Frame");
    player.WaitFor("WorldMapGroup/Close");
    ExpectAgreement(player, "world map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
    Minimise(player);
    ExpectAgreement(player, "island, brought back");
    Cover(player);
    ExpectAgreement(player, "island, uncovered");

    // A house beside the player at night: lamps and the night's light, which the window draws by another way.
    Homestead::Build(player);
    WaitForNight(player);
    ExpectAgreement(player, "house at night");
    if (player.IsMobile()) HoldUpright(player);
    PressCloseButton(player);
    PressCloseButtonWhileMinimised(player);
    Road::QuitFromMenu(player);

    player.Step("coming back");
    player.Restart();
    Road::AwaitTitle(player);
    ExpectAgreement(player, "title, coming back");
    Road::ReachIsland(player);
    ExpectAgreement(player, "island, coming back");
}

/// A first start on a display that stands upright, with no window size asked for: the phone's window stands as the
/// display does, whole on it, from the title into the conductor's first words.
JOURNEY(window_on_an_upright_display) {
    player.Expect(player.IsInWindow() && player.IsMobile(), "to be played with --window on the touch interface");
    const Screen::Resolution desktop = Screen::DesktopResolution();
    player.Expect(desktop.Height > desktop.Width, "to be played with --display taller than wide");
    Road::AwaitTitle(player);
    player.Step("the window opens upright, whole on the display");
    player.Expect(Screen::Height() > Screen::Width(),
                  Concat("an upright window, not ", Screen::Width(), "x", Screen::Height()));
    player.Expect(Screen::Width() <= desktop.Width && Screen::Height() <= desktop.Height,
                  Concat("the window on the display of ", desktop.Width, "x", desktop.Height, ", not ", Screen::Width(),
                         "x", Screen::Height()));
    ExpectAgreement(player, "title");

    player.Step("the orientation setting says what the window shows");
    const std::string shown = ConfigInstance::GetValue<std::string>("orientation");
    player.Expect(shown == "Portrait", Concat("the setting at \"Portrait\", not \"", shown, "\""));
    const auto choose = [&](const char* orientation, std::string_view shape, auto isDone) {
        player.Step(Concat("choosing ", orientation));
        ConfigInstance::ChangeValue("orientation", orientation);
        player.WaitUntil(shape, isDone);
        player.Expect(Screen::Width() <= desktop.Width && Screen::Height() <= desktop.Height,
                      Concat("the window on the display of ", desktop.Width, "x", desktop.Height, ", not ",
                             Screen::Width(), "x", Screen::Height()));
    };
    choose("Landscape", "the window lying", [] { return Screen::Width() > Screen::Height(); });
    ExpectAgreement(player, "title, lying");
    choose("Portrait", "the window upright", [] { return Screen::Height() > Screen::Width(); });
    ExpectAgreement(player, "title, upright again");

    Road::PressStart(player);
    player.Step(
        "the conductor's first words, in the window as it opened: the prologue keeps an upright window upright");
    player.WaitFor("Main/Talk/Box/Text");
    player.Expect(Screen::Height() > Screen::Width() && Screen::Width() <= desktop.Width,
                  Concat("the window still upright on the display, not ", Screen::Width(), "x", Screen::Height()));
    ExpectAgreement(player, "prologue");
}

} // namespace Tarvish::Testing
