/*
 * Turns the command line into a running game, and its outcome into the exit code: 0 after help or
 * a normal end, 1 after a standard exception.
 */
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "engine/app/Application.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    using namespace Tarvish;
    try {
        const auto options = LaunchOptions::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.WantsHelp) {
            std::cout << LaunchOptions::Usage;
            return 0;
        }
        // Must exist before Run and, as a local, outlives it.
        const Game game(options);
        Application::Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tarvish: " << error.what() << '\n';
        return 1;
    }
}
