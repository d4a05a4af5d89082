// Runs the online test world with one fixture until it is interrupted, so that an online feature can be played by
// hand; tools/online-world explains the command.
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "support/online/OnlineWorld.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace Tarvish;
using namespace std::chrono_literals;

// Serves a fixture from an OnlineWorld in a loop until SIGINT or SIGTERM sets this flag. A handler
// may portably write only such a type, and volatile makes the loop read it afresh.
volatile std::sig_atomic_t interrupted = 0;

std::filesystem::path FixtureFile(std::string_view argument) {
    // A name ending in .json is taken as a path as it stands; another, such as "farm", becomes
    // farm.json in the fixtures' folder.
    if (argument.ends_with(".json")) return argument;
    return Testing::Online::Fixture::Folder() / Concat(argument, ".json");
}

void Serve(Testing::Online::OnlineWorld& world) {
    auto last = std::chrono::steady_clock::now();
    while (!interrupted) {
        std::this_thread::sleep_for(5ms);
        const auto now = std::chrono::steady_clock::now();
        // Advances by the time really passed, not by the 5 ms asked for: a pass of 8 ms adds 0.008
        // seconds.
        Time::Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        world.Process();
        for (const std::string& error : world.TakeErrors()) std::cerr << "error: " << error << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 2) {
        std::cerr << "Usage: online_world FIXTURE [PORT]\n";
        return 2;
    }
    uint16_t port = 0;
    // A number too large for 16 bits, such as 70000, is refused here as well.
    if (arguments.size() == 2 && std::from_chars(arguments[1].begin(), arguments[1].end(), port).ec != std::errc()) {
        std::cerr << "online_world: the port is a number\n";
        return 2;
    }
    try {
        Yaml::Util::Loader::Load();
        Testing::Online::OnlineWorld world(Testing::Online::Fixture::Load(FixtureFile(arguments[0])), port);
        // Installed once the world stands; before that, an interrupt simply ends the program.
        std::signal(SIGINT, [](int) { interrupted = 1; });
        std::signal(SIGTERM, [](int) { interrupted = 1; });
        std::cout << "Serving " << arguments[0] << " at " << world.Url()
                  << "; play it with\n  tarvish --developer --cluster " << world.ClusterArgument() << std::endl;
        Serve(world);
    } catch (const std::exception& error) {
        std::cerr << "online_world: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
