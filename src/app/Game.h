// One run of the game, from opening its window to shutting down in good order. Whoever makes it runs the frames.
#pragma once

#include <memory>

namespace Tarvish {

class Window;
struct LaunchOptions;

class Game {
public:
    /// Wakes the game manager and asks for the title. Throws, with a line for the player, when there is no display or
    /// no place for saves.
    explicit Game(const LaunchOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

private:
    std::unique_ptr<Window> _window;
};

} // namespace Tarvish
