/*
 * Plays random input at the game: each round draws a habit by weight, runs it through the player
 * or the input injector, and pauses for up to a quarter of a second. The draws, pauses and places
 * share one random generator, so an added or dropped draw shifts all that come after it.
 */
#include "support/client/journey/Fidgeter.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/UICollider.h"

#include <ranges>

namespace Tarvish::Testing {

void Fidgeter::Fidget(int actions) {
    // The weights add up to 100, so they read as percentages: 45 in 100 actions click a widget and
    // 1 resizes the screen.
    static constexpr std::pair<void (Fidgeter::*)(), double> Habits[] = {
        {&Fidgeter::ClickWidget, 45}, {&Fidgeter::ClickAnywhere, 8}, {&Fidgeter::Drag, 10},
        {&Fidgeter::Scroll, 4},       {&Fidgeter::StrikeKey, 14},    {&Fidgeter::Run, 7},
        {&Fidgeter::Type, 6},         {&Fidgeter::Resize, 1},        {&Fidgeter::Idle, 5}};
    const auto weights = Habits | std::views::values;
    std::discrete_distribution<size_t> draw(weights.begin(), weights.end());
    for (int done = 0; done < actions && !Application::IsQuitRequested(); ++done) {
        (this->*Habits[draw(_random)].first)();
        _player.Wait(Between(0, 0.25f));
    }
    // Keys or buttons still down must not carry over into what runs next.
    Input::Inject::ReleaseAll();
}

void Fidgeter::ClickWidget() {
    std::vector<Vector2> places;
    for (const UICollider* collider : Scene::FindAll<UICollider>()) {
        const Vector2 place = Player::CenterOf(*collider->GetNode());
        // Keeps only widgets that a ray at their centre reaches, leaving out covered ones. If none
        // is left, the tap lands at a random place.
        if (EventCamera::Raycast(place) == collider->GetNode()) places.push_back(place);
    }
    Tap(places.empty() ? Anywhere() : OneOf(places), KeyCode::Mouse0);
}

void Fidgeter::ClickAnywhere() {
    const KeyCode button = MouseButton(static_cast<int>(_random() % 3));
    Tap(Anywhere(), button);
}

/// Quicker than the player's click, so that the next action lands in the middle of what this one began.
void Fidgeter::Tap(Vector2 position, KeyCode button) {
    // The first step moves the pointer there with the button up; the press and the release follow.
    for (const bool down : {false, true, false}) _player.Point(position, down, button);
}

void Fidgeter::Drag() {
    const Vector2 from = Anywhere();
    const Vector2 to = Anywhere();
    _player.Drag(from, to, Between(0, 0.8f));
}

void Fidgeter::Scroll() {
    Input::Inject::Mouse(Anywhere());
    Input::Inject::Wheel({0, std::round(Between(-4, 4))});
}

void Fidgeter::StrikeKey() {
    using enum KeyCode;
    static constexpr KeyCode Keys[] = {Escape, Escape,  Return,    Return,    Space,      Tab, Backspace,
                                       Delete, UpArrow, DownArrow, LeftArrow, RightArrow, F1,  Alpha1};
    const auto letter = static_cast<KeyCode>(static_cast<int>(A) + _random() % 26);
    // One strike in three is a letter. The others come from the list, where Escape and Return
    // stand twice and so come up twice as often as the rest.
    _player.Hold(_random() % 3 == 0 ? letter : OneOf(Keys), _player.FrameSeconds);
}

void Fidgeter::Run() {
    static constexpr KeyCode Keys[] = {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D};
    const KeyCode key = OneOf(Keys);
    _player.Hold(key, Between(0.1f, 2));
}

void Fidgeter::Type() {
    static const std::string Texts[] = {"Robin",  " ",       "10.0.0.9",     "{0}",        "<em>[ff0000]",
                                        "[icon=", "\\n%s\"", "\uB85C\uBE48", "\U0001F334", std::string(300, 'w')};
    _player.Type(OneOf(Texts));
}

void Fidgeter::Resize() {
    // The size listed twice is drawn two times in five.
    static constexpr Screen::Resolution Sizes[] = {{1280, 720}, {1280, 720}, {720, 1280}, {800, 600}, {333, 241}};
    const auto [width, height] = OneOf(Sizes);
    Screen::SetResolution(width, height);
}

void Fidgeter::Idle() {
    _player.Wait(Between(0.5f, 2));
}

Vector2 Fidgeter::Anywhere() {
    // Braces evaluate in order, so x is drawn before y.
    return {Between(0, 1) * Screen::Width(), Between(0, 1) * Screen::Height()};
}

float Fidgeter::Between(float from, float to) {
    return std::uniform_real_distribution(from, to)(_random);
}

} // namespace Tarvish::Testing
