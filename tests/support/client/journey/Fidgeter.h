// Plays without a plan: clicks, drags, keys, text and changes of the window's size, all drawn from one seed.
#pragma once

#include "support/client/journey/Player.h"

#include <random>

namespace Tarvish::Testing {

class Fidgeter {
public:
    Fidgeter(Player& player, unsigned seed) : _player(player), _random(seed) {}

    /// Does that many things, or fewer if one of them makes the game quit.
    void Fidget(int actions);

private:
    void ClickWidget();
    void ClickAnywhere();
    void Drag();
    void Scroll();
    void StrikeKey();
    void Run();
    void Type();
    void Resize();
    void Idle();

    void Tap(Vector2 position, KeyCode button);
    Vector2 Anywhere();
    float Between(float from, float to);
    template <class Range>
    const auto& OneOf(const Range& choices) {
        return choices[_random() % std::size(choices)];
    }

    Player& _player;
    std::mt19937 _random;
};

} // namespace Tarvish::Testing
