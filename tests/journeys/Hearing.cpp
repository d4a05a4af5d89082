// Listening to the game: its mix is written to a file as it plays, and measured there as a player would hear it.
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/engine/Recording.h"
#include "world/environment/WeatherManager.h"

#include <fstream>
#include <iostream>

namespace Tarvish::Testing {
namespace {

/// A span of the recording, in seconds since it began.
struct Span {
    std::string What;
    double From = 0, To = 0;
};

/// Plays for that long and names what was heard meanwhile.
Span Listen(Player& player, const Recording& recording, std::string what, double seconds) {
    const double from = recording.Elapsed();
    player.Wait(seconds);
    return {std::move(what), from, recording.Elapsed()};
}

Span WalkFor(Player& player, const Recording& recording, std::string what, double seconds) {
    const double from = recording.Elapsed();
    Road::Walk(player, seconds);
    return {std::move(what), from, from + seconds};
}

/// Pulls a volume slider of the settings all the way down.
void MuteInSettings(Player& player, std::string_view slider) {
    player.Click("MenuButton");
    player.Click("Config");
    const Vector2 knob = Player::CenterOf(player.WaitFor(Concat(slider, "/Knob")));
    player.Drag(knob, {0, knob.y});
    player.Click("ConfigGroup/Close");
    player.Wait(1);
}

void ExpectLevel(Player& player, const Recording::Mix& mix, const Span& span, double low, double high) {
    const double level = mix.Level(span.From, span.To);
    std::cout << "  " << span.What << ": " << level << " dBFS, peaks at " << mix.Peak(span.From, span.To) << "\n";
    player.Expect(level >= low && level <= high, Concat(span.What, " at ", low, " to ", high, " dBFS, not ", level));
}

} // namespace

JOURNEY(hearing) {
    Recording recording(Files::DataFolder() / "hearing.wav");
    player.KeepsRealTime = true;
    // What was played when, to read beside the recording.
    std::ofstream cues(Files::DataFolder() / "hearing.txt");
    Audio::Posted().Add(&player, [&](std::string_view event) { cues << recording.Elapsed() << " " << event << "\n"; });

    Road::AwaitTitle(player);
    player.Step("listening to the title");
    const Span title = Listen(player, recording, "the title's tune", 4);
    Road::ReachIsland(player);
    player.Step("listening to the island");
    player.Wait(3); // The ambience fades in.
    const Span island = Listen(player, recording, "the island", 4);
    player.Step("walking down to the shore");
    player.Hold(KeyCode::S, 2);
    player.Wait(4.5); // The ambience follows the ground within a moment, and fades over.
    player.Look("shore");
    // Its waves come and go over seven seconds.
    const Span shore = Listen(player, recording, "the sea", 7);

    player.Step("listening to the rain");
    WeatherManager::Instance()->SetWeather(WeatherManager::Weather::Rainy);
    player.Wait(2.5); // The rain comes in.
    const Span rain = Listen(player, recording, "the rain", 3);

    player.Step("turning the ambience off");
    MuteInSettings(player, "ambience_volume");
    player.Wait(0.5); // The sound of closing the settings.
    // The island's first piece began 15 seconds after landing.
    const Span music = Listen(player, recording, "the island's music", 2);
    player.Step("turning the music off");
    MuteInSettings(player, "bgm_volume");
    player.Wait(2.5); // It fades out.
    const Span still = Listen(player, recording, "standing without ambience or music", 1.5);
    const Span walking = WalkFor(player, recording, "footsteps", 2);

    player.Step("turning the effects off");
    MuteInSettings(player, "sfx_volume");
    const Span muted = WalkFor(player, recording, "walking without effects", 2);
    const Recording::Mix mix = recording.Finish();

    player.Step("measuring what was heard");
    player.Expect(mix.Seconds() >= muted.To, Concat("a recording of ", muted.To, " s, not ", mix.Seconds()));
    player.Expect(mix.Peak(0, mix.Seconds()) < -1, "the mix not to clip");
    ExpectLevel(player, mix, title, -34, -16);
    ExpectLevel(player, mix, island, -45, -22);
    ExpectLevel(player, mix, shore, -45, -22);
    ExpectLevel(player, mix, rain, mix.Level(island.From, island.To) + 2, -18);
    ExpectLevel(player, mix, music, -42, -22);
    ExpectLevel(player, mix, still, -120, -70);
    ExpectLevel(player, mix, walking, -45, -20);
    ExpectLevel(player, mix, muted, -120, -90);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
