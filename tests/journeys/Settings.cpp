// Changing the settings, and the window's size.
#include "app/Preferences.h"
#include "audio/SoundManager.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/selectables/SelectableStateSync.h"
#include "ui/framework/skin/InterfaceVolume.h"

#include <cmath>

namespace Tarvish::Testing {
namespace {

// Drives the settings page and the game's window by simulated input, then compares what the rest
// of the program reports: volumes, screen size and language. One journey changes these, restarts
// the game and runs the same checks again, so a value passes only if it was kept. The other
// changes the window's size while the title, the login, the settings, a drag and a walk are under
// way. Sound, screen and language are global and outlast a step, so the steps depend on their
// order. The constant here is the largest error allowed when volumes are compared.
constexpr float VolumeTolerance = 0.03f;

std::string Answer(bool confirms) {
    return "MessageBox/" + Player::Label(confirms ? "확인" : "취소");
}

void OpenSettings(Player& player) {
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Wait(0.5);
}

void Pick(Player& player, std::string_view key, std::string_view option) {
    player.Click(Concat(key, "/Arrow"));
    player.Click(Concat(key, "/Options/", option));
    player.Wait(0.5);
}

/// Drags the knob by the distance between it and the middle of the bar, that many times over.
void DragKnob(Player& player, std::string_view key, float times) {
    // A slider at 0.6 on a bar whose middle is 0.5 has its knob a tenth of the bar to the right;
    // four times the way to the middle is 0.4 to the left, which ends at 0.2. A knob already on
    // the middle would not move, whatever the factor.
    const Vector2 knob = Player::CenterOf(player.WaitFor(Concat(key, "/Knob")));
    const Vector2 middle = Player::CenterOf(player.WaitFor(Concat(key, "/Track")));
    player.Drag(knob, knob + (middle - knob) * times);
}

/// The music goes from 0.6 to 0.2, the effects to the middle, and the ambience past its end.
void TurnVolumes(Player& player) {
    DragKnob(player, "bgm_volume", 4);
    player.Click("sfx_volume/Track");
    // With a negative factor the knob goes away from the middle. From a start s it aims at 3s - 1,
    // so a start of two thirds or more reaches the full 1 that ExpectTurnedVolumes wants.
    DragKnob(player, "ambience_volume", -2);
}

/// On the PC a row lights wherever the pointer rests on it, not only on its control.
void ExpectRowLitByItsName(Player& player, std::string_view key) {
    const Node& row = player.WaitFor(key);
    const auto* light = row.GetInChildren<SelectableStateSync>();
    // Both waits below read through this pointer, so a row without a light has to fail here first.
    player.Expect(light != nullptr, Concat("a light on the row of ", key));
    player.Point(Player::PointOn(row, {0.1f, 0.5f}), false);
    player.WaitUntil(Concat("the row of ", key, " to light"),
                     [&] { return light->CurrentState() == Selectable::State::Hovered; });
    player.Point({640, 700}, false);
    player.WaitUntil("the row to go dark", [&] { return light->CurrentState() == Selectable::State::Normal; });
}

void ExpectTurnedVolumes(Player& player) {
    // One distance judges the three volumes together, so their errors add up: three errors of 0.02
    // give about 0.035 and fail, though one of them alone would pass.
    const Vector3 heard(SoundManager::VolumeForBgm(), SoundManager::VolumeForSfx(), SoundManager::VolumeForAmbience());
    player.Expect(glm::distance(heard, Vector3(0.2f, 0.5f, 1)) < VolumeTolerance,
                  Concat("volumes of 0.2, 0.5 and 1, not ", heard.x, ", ", heard.y, " and ", heard.z));
    // The interface's sounds are effects to the player: the same slider sets them, and the device keeps it.
    player.Expect(std::abs(UISound::Volume() - 0.5f) < VolumeTolerance &&
                      std::abs(Preferences::GetFloat("Sound") - 0.5f) < VolumeTolerance,
                  Concat("the interface's volume of 0.5, not ", UISound::Volume()));
}

/// The screen's mode on the PC interface, and its orientation on the mobile one.
void ChangeScreen(Player& player) {
    player.Click("Tabs/screen");
    if (player.IsMobile()) return player.Click("orientation/Right");
    Pick(player, "resolution_pc", "1600 x 900");
    player.Expect(Screen::Width() == 1600 && Screen::Height() == 900, "a window of the chosen size");
    Pick(player, "screen_mode", "fullscreen");
}

void ExpectChangedScreen(Player& player) {
    player.WaitUntil("the chosen screen",
                     [&] { return player.IsMobile() ? Screen::Height() > Screen::Width() : Screen::IsFullScreen(); });
}

/// The process lives on, so what a new one would have forgotten is undone by hand. The game starts again as a player
/// starts it, without the language that --locale gave this run, which holds only for the run it is given to.
void RestartAfresh(Player& player) {
    player.Quit();
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height, false);
    // Zero differs from the volumes that were set, 0.2, 0.5 and 1, so the second
    // ExpectTurnedVolumes can pass only if the restarted game loads them again. Quitting comes
    // first, before these values are overwritten.
    SoundManager::SetBgmVolume(0);
    SoundManager::SetSfxVolume(0);
    SoundManager::SetAmbienceVolume(0);
    player.DropLocale();
}

void ExpectOnScreen(Player& player, std::string_view widget) {
    const Vector2 place = Player::CenterOf(player.WaitFor(widget));
    player.Expect(place.x > 0 && place.y > 0 && place.x < Screen::Width() && place.y < Screen::Height(),
                  Concat(widget, " within ", Screen::Width(), " x ", Screen::Height()));
}

// The resizing journey takes the first two by position, a wide window and an upright one, so their
// places matter as well as their values.
constexpr Screen::Resolution OddSizes[] = {{1023, 767}, {640, 900}, {1900, 500}, {320, 240}, {801, 801}, {1280, 720}};

/// Goes through the odd sizes, one every few frames, for as long as it lives.
class RestlessWindow : public Owner {
public:
    RestlessWindow() {
        Frame::On(Frame::Phase::Present).Add(this, [this] {
            if (++_frames % FramesApart != 0) return;
            // The division comes before the remainder: frame 3 gives 1, so 640 x 900 is the first
            // size set, and frame 18 gives 6 % 6 = 0, which is 1023 x 767. The two frames between
            // changes return early.
            const Screen::Resolution size = OddSizes[_frames / FramesApart % std::size(OddSizes)];
            Screen::SetResolution(size.Width, size.Height);
        });
    }

private:
    static constexpr int FramesApart = 3;
    int _frames = 0;
};

void Resize(Player& player, Screen::Resolution size) {
    Screen::SetResolution(size.Width, size.Height);
    player.Wait(0.3);
}

} // namespace

JOURNEY(settings) {
    Debug::SetDebugBuild(false);
    Road::ReachIsland(player);

    player.Step("turning the volumes");
    OpenSettings(player);
    if (!player.IsMobile()) ExpectRowLitByItsName(player, "bgm_volume");
    TurnVolumes(player);
    ExpectTurnedVolumes(player);
    player.Look("settings_general");

    player.Step("changing the screen");
    ChangeScreen(player);
    ExpectChangedScreen(player);
    player.Wait(0.5);
    player.Look("settings_display");

    player.Step("changing the language, after thinking better of it once, and leaving from another page");
    const std::string before = LocalizeSystem::Locale();
    const std::string after = before == "ko_KR" ? "en_US" : "ko_KR";
    // Both paths are built before the loop starts, in the old language. The first round declines
    // the change and the second accepts it, and in either one click on the arrow has to reach the
    // other language.
    for (const std::string& answer : {Answer(false), Answer(true)}) {
        if (!player.Find("ConfigGroup/Tabs")) OpenSettings(player);
        player.Click("Tabs/default");
        player.WaitFor(Concat("locale/'", LocalizeSystem::GetLocaleName(before), "'"));
        player.Click("locale/Right");
        // The second time another page is shown before closing: the choice must outlast its row.
        if (answer == Answer(true)) {
            player.Click("Tabs/screen");
            player.WaitUntilGone("locale/Right");
        }
        player.Click("ConfigGroup/Close");
        player.WaitFor(answer);
        player.Expect(LocalizeSystem::Locale() == before, "the language to wait for the answer");
        player.Look("settings_question");
        player.Click(answer);
    }
    Road::AwaitTitle(player);
    player.Expect(LocalizeSystem::Locale() == after, "the other language");

    player.Step("starting again");
    RestartAfresh(player);
    Road::ReachIsland(player);
    ExpectTurnedVolumes(player);
    ExpectChangedScreen(player);
    OpenSettings(player);
    player.WaitFor(after == "ko_KR" ? "ConfigGroup/Title/'설정'" : "ConfigGroup/Title/'Settings'");
    player.Look("settings_kept");
    if (player.IsMobile()) return;

    player.Step("going back to the window");
    player.Click("Tabs/screen");
    // The row must name full screen before another mode is picked, so the page is seen to show the
    // kept mode, not just the screen to have it.
    player.WaitFor(Concat("screen_mode/", Player::Label("전체 화면")));
    Pick(player, "screen_mode", "window");
    player.Expect(!Screen::IsFullScreen() && Screen::Width() == 1600, "the window to have its last size");
}

JOURNEY(resizing) {
    Debug::SetDebugBuild(false);
    player.Step("resizing while the title loads");
    {
        // The braces end the restless resizing before one steady size is set below; otherwise that
        // size would be replaced within three frames.
        const RestlessWindow restless;
        Road::AwaitTitle(player);
    }
    Resize(player, OddSizes[0]);
    Road::PressStart(player);
    Road::CreateCharacter(player, {});

    player.Step("resizing during the login and under the curtain");
    {
        const RestlessWindow restless;
        player.Wait(5);
    }
    Resize(player, OddSizes[1]);
    Road::StepAshore(player);
    Road::PassGuide(player);

    player.Step("resizing with a language chosen");
    OpenSettings(player);
    player.Click("locale/Right");
    // The choice has not been confirmed yet, so its text is read once here and compared after each
    // size to see that a new layout keeps it.
    const std::string chosen = player.Read("locale");
    for (const Screen::Resolution size : OddSizes) {
        Resize(player, size);
        player.Look(Concat("resized_", size.Width, "x", size.Height));
        for (const char* widget : {"ConfigGroup/Close", "Tabs/screen", "locale/Right"}) ExpectOnScreen(player, widget);
        player.Expect(player.Read("locale") == chosen, "the choice to stay");
    }

    player.Step("resizing under the question");
    player.Click("ConfigGroup/Close");
    player.WaitFor(Answer(false));
    for (const Screen::Resolution size : OddSizes) {
        Resize(player, size);
        ExpectOnScreen(player, Answer(false));
    }
    player.Click(Answer(false));

    player.Step("resizing in the middle of a drag and of a walk");
    OpenSettings(player);
    // Measured at the steady size, before the resizing starts, so the drag follows the old points
    // while the window changes under it. What is checked afterwards is that another slider still
    // answers, not where this drag ended.
    const Vector2 knob = Player::CenterOf(player.WaitFor("bgm_volume/Knob"));
    {
        const RestlessWindow restless;
        player.Drag(knob, knob - Vector2(80, 0), 0.5);
    }
    Resize(player, Screen::DefaultResolution);
    player.Click("sfx_volume/Track");
    player.Expect(std::abs(SoundManager::VolumeForSfx() - 0.5f) < VolumeTolerance, "the sliders to work still");
    player.Click("ConfigGroup/Close");
    {
        const RestlessWindow restless;
        Road::Walk(player, 1);
    }
    Resize(player, Screen::DefaultResolution);
    player.Look("resized_back");
    ExpectOnScreen(player, "MenuButton");
}

} // namespace Tarvish::Testing
