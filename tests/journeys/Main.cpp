// Plays one journey; tools/journey describes the options.
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "journeys/Journey.h"
#include "support/engine/Recording.h"
#include "support/engine/Sandbox.h"
#include "support/engine/VirtualDisplay.h"
#include "support/hostile/HostileHost.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace Tarvish::Testing {
namespace {

using Arguments = std::vector<std::string_view>;

// What the command line asked for, written by Play before the journey starts and read by the
// journeys through WillStay, Rounds and Seed.
double staySeconds = 0;
std::optional<int> rounds;
unsigned seed = 0;

/// Removes an option with its value, which it returns.
std::string_view TakeOption(Arguments& arguments, std::string_view name) {
    // An option that is absent gives an empty view; one that stands last, with no value after it,
    // throws. From "--seed 7 --window" this returns "7" and leaves "--window".
    const auto option = std::ranges::find(arguments, name);
    if (option == arguments.end()) return {};
    if (option + 1 == arguments.end()) throw std::invalid_argument(Concat(name, " needs a value"));
    // Read before the erase, which shifts the elements. The view stays good afterwards, as it
    // points at the characters of argv and not into the vector.
    const std::string_view value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

bool TakeFlag(Arguments& arguments, std::string_view name) {
    const auto flag = std::ranges::find(arguments, name);
    if (flag == arguments.end()) return false;
    arguments.erase(flag);
    return true;
}

// Only text that is there and does not parse is an error, so each caller picks its own default for
// an option left out.
template <class T>
std::optional<T> TakeNumber(Arguments& arguments, std::string_view name) {
    const std::string_view text = TakeOption(arguments, name);
    const auto number = ParseNumber<T>(text);
    if (!text.empty() && !number) throw std::invalid_argument(Concat(name, " takes a number"));
    return number;
}

void Stay(Player& player) {
    player.Step("staying on");
    // Flushed at once, so that whoever reads the output knows of it before the long run begins.
    std::cout << "staying" << std::endl;
    Graphics::SetEnabled(true);
    Application::Run(staySeconds);
    player.Expect(player.Errors.empty(), "no error to be logged");
}

void ReportFailure(Player& player, std::string_view reason, const std::filesystem::path& picture) {
    std::cout << "FAILED at \"" << player.CurrentStep() << "\": " << reason << "\nThe screen says:\n"
              << player.Read() << "\n";
    player.ExpectsErrors = true;
    if (player.Look().SavePng(picture)) std::cout << "Screenshot: " << picture.native() << std::endl;
}

// Each option of the runner is taken out of the arguments, and what remains goes to the client's
// launch options. Returns 0 for a journey that passed and 1 for one that failed; wrong usage
// throws, and main turns that into 2.
int Play(Arguments arguments) {
    if (!arguments.empty() && arguments.front() == HostileHost::Command) return HostileHost::Run(arguments);
    // With no arguments the empty name is looked up, which ends in the list of names below.
    const auto journey = Journeys().find(arguments.empty() ? "" : arguments.front());
    if (journey == Journeys().end()) {
        std::string names;
        for (const auto& [name, play] : Journeys()) names += Concat(" ", name);
        throw std::invalid_argument("name one of these:" + names);
    }
    arguments.erase(arguments.begin());
    const std::filesystem::path shots = TakeOption(arguments, "--shots");
    const std::filesystem::path recorded = TakeOption(arguments, "--record");
    // Set before the journey is played, since a journey asks WillStay to decide whether it quits
    // by itself.
    staySeconds = TakeNumber<double>(arguments, "--stay").value_or(0);
    rounds = TakeNumber<int>(arguments, "--rounds");
    seed = TakeNumber<unsigned>(arguments, "--seed").value_or(1);
    // Only looked for, not taken: it stays among the arguments for LaunchOptions::Parse.
    if (std::ranges::count(arguments, "--data-dir") == 0) throw std::invalid_argument("--data-dir is needed");
    const bool inWindow = TakeFlag(arguments, "--window");
    // The virtual display's size, such as 720x1280 for one that stands upright.
    const std::string_view displaySize = TakeOption(arguments, "--display");
    int displayWidth = 1920, displayHeight = 1080;
    // Both numbers must be read: "720x1280" gives 2 and passes, "720" gives 1 and throws. The view
    // is copied into a string because sscanf needs a terminated one.
    if (!displaySize.empty() &&
        std::sscanf(std::string(displaySize).c_str(), "%dx%d", &displayWidth, &displayHeight) != 2)
        throw std::invalid_argument("--display takes a width and a height, such as 720x1280");
    if (!displaySize.empty() && !inWindow) throw std::invalid_argument("--display is for a journey played --window");
    // Made before the player and so destroyed after it: the display is there for the player's
    // whole life.
    const auto display = inWindow ? std::make_unique<VirtualDisplay>(displayWidth, displayHeight) : nullptr;

    Player player(LaunchOptions::Parse(arguments), shots, inWindow);
    std::unique_ptr<Recording> recording;
    std::ofstream cues;
    if (!recorded.empty()) {
        recording = std::make_unique<Recording>(recorded);
        player.KeepsRealTime = true;
        // Beside the recording, when each sound started: seconds into it and the event's name.
        cues.open(std::filesystem::path(recorded).replace_extension(".cues"));
        Audio::Posted().Add(&player,
                            [&](std::string_view event) { cues << recording->Elapsed() << " " << event << "\n"; });
    }
    // Declared after the recording and the cues, so it is destroyed before them, on every way out.
    // The listener holds references to both and must be gone before they are.
    struct CuesEnd {
        Player& Listener;
        ~CuesEnd() { Audio::Posted().RemoveAll(&Listener); }
    } cuesEnd{player};
    // Caught here, not in main, while the player still exists, so that the report can read its
    // screen and take a picture.
    try {
        journey->second(player);
        if (WillStay()) Stay(player);
    } catch (const std::exception& failure) {
        const auto folder = shots.empty() ? ProjectRoot() / "build" / "shots" : shots;
        ReportFailure(player, failure.what(), folder / Concat(journey->first, "_failed.png"));
        return 1;
    }
    player.Quit();
    // A journey whose every expectation held still fails if errors were logged.
    return player.Errors.empty() ? 0 : 1;
}

} // namespace

// The map is made on the first call, so a journey registered during static initialization finds it
// ready, whatever order the files are initialized in. Its keys are views, so the names must
// outlive it.
std::map<std::string_view, void (*)(Player&)>& Journeys() {
    static std::map<std::string_view, void (*)(Player&)> journeys;
    return journeys;
}

bool WillStay() {
    return staySeconds > 0;
}

int Rounds(int usual) {
    return rounds.value_or(usual);
}

unsigned Seed() {
    return seed;
}

} // namespace Tarvish::Testing

int main(int argc, char** argv) {
    try {
        // The program's own name is skipped, so the journey's name comes first.
        return Tarvish::Testing::Play({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "journey: " << error.what() << '\n';
        return 2;
    }
}
