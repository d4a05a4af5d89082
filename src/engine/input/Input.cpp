#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace Tarvish::Input {
namespace {

/// What a device reported, in two parts. What it types (a keystroke, characters, a composition) joins the frame's
/// keystrokes as it comes, in the order of the reports: however fast the player types, each frame takes all of it.
/// What it changes of the held state applies itself, or answers false if it has to wait for the next frame, so that
/// a key that goes down and up at once is seen to be held for a frame; what comes after it waits too.
struct Report {
    std::function<void()> Typed;
    std::function<bool()> Apply = [] { return true; };
};

struct State {
    std::deque<Report> Reports;
    /// The keys held as far as the reports have typed, which may be ahead of `Held`.
    std::vector<KeyCode> Held, Typing, Down, Up;
    Vector2 Mouse, MouseDelta, Wheel;
    std::vector<Touch> Touches;
    std::array<float, static_cast<int>(PadAxis::Count)> Pad{};
    std::vector<Keystroke> Keystrokes;
    std::string Composition;
} state;

bool Lists(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::ranges::find(keys, key) != keys.end();
}

bool HasMouseButtonChanged() {
    const auto isMouseButton = [](KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; };
    return std::ranges::any_of(state.Down, isMouseButton) || std::ranges::any_of(state.Up, isMouseButton);
}

bool IsTyping(KeyCode either, KeyCode other) {
    return Lists(state.Typing, either) || Lists(state.Typing, other);
}

void Strike(KeyCode key) {
    if (key < KeyCode::Mouse0)
        state.Keystrokes.push_back({{},
                                    key,
                                    IsTyping(KeyCode::LeftShift, KeyCode::RightShift),
                                    IsTyping(KeyCode::LeftControl, KeyCode::RightControl)});
}

void TypeKey(KeyCode key, bool held) {
    if (Lists(state.Typing, key) == held) return;
    if (!held) return std::erase(state.Typing, key), void();
    state.Typing.push_back(key);
    Strike(key);
}

bool ApplyKey(KeyCode key, bool held) {
    if (IsHeld(key) == held) return true;
    if (WentDown(key) || WentUp(key)) return false;
    if (held) {
        state.Held.push_back(key);
        state.Down.push_back(key);
    } else {
        std::erase(state.Held, key);
        state.Up.push_back(key);
    }
    return true;
}

bool ApplyFinger(int id, Vector2 position, bool touching) {
    const auto touch = std::ranges::find(state.Touches, id, &Touch::FingerId);
    if (touch == state.Touches.end()) {
        if (touching) state.Touches.push_back({id, Touch::Phase::Began, position});
        return true;
    }
    if (touch->State == Touch::Phase::Began || touch->State == Touch::Phase::Ended) return false;
    touch->Delta += position - std::exchange(touch->Position, position);
    touch->State = touching ? Touch::Phase::Moved : Touch::Phase::Ended;
    return true;
}

/// Queues a change of the state that never has to wait.
void Queue(auto change) {
    state.Reports.push_back({.Apply = [change] {
        change();
        return true;
    }});
}

void Type(auto typed) {
    state.Reports.push_back({.Typed = typed});
}

} // namespace

bool IsHeld(KeyCode key) {
    return Lists(state.Held, key);
}

bool WentDown(KeyCode key) {
    return Lists(state.Down, key);
}

bool WentUp(KeyCode key) {
    return Lists(state.Up, key);
}

const std::vector<KeyCode>& KeysDown() {
    return state.Down;
}

bool IsAnyHeld() {
    return !state.Held.empty();
}

bool IsShiftHeld() {
    return IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift);
}

bool IsControlHeld() {
    return IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl);
}

bool IsAltHeld() {
    return IsHeld(KeyCode::LeftAlt) || IsHeld(KeyCode::RightAlt);
}

Vector2 MousePosition() {
    return state.Mouse;
}

Vector2 MouseDelta() {
    return state.MouseDelta;
}

Vector2 Wheel() {
    return state.Wheel;
}

const std::vector<Touch>& Touches() {
    return state.Touches;
}

float Pad(PadAxis axis) {
    return state.Pad[static_cast<int>(axis)];
}

const std::vector<Keystroke>& Keystrokes() {
    return state.Keystrokes;
}

const std::string& Composition() {
    return state.Composition;
}

void Inject::Key(KeyCode key, bool held) {
    state.Reports.push_back({.Typed = [=] { TypeKey(key, held); }, .Apply = [=] { return ApplyKey(key, held); }});
}

void Inject::KeyRepeat(KeyCode key) {
    Type([=] { Strike(key); });
}

void Inject::Mouse(Vector2 position) {
    state.Reports.push_back({.Apply = [=] {
        if (HasMouseButtonChanged()) return false; // A click must be seen where it happened.
        state.MouseDelta += position - std::exchange(state.Mouse, position);
        return true;
    }});
}

void Inject::Wheel(Vector2 notches) {
    Queue([=] { state.Wheel += notches; });
}

void Inject::Finger(int id, Vector2 position, bool touching) {
    state.Reports.push_back({.Apply = [=] { return ApplyFinger(id, position, touching); }});
}

void Inject::Pad(PadAxis axis, float value) {
    Queue([=] { state.Pad[static_cast<int>(axis)] = std::clamp(value, -1.0f, 1.0f); });
}

void Inject::Text(std::string text) {
    Type([=] {
        state.Composition.clear();
        state.Keystrokes.push_back({text});
    });
}

void Inject::Composition(std::string text) {
    Type([=] { state.Composition = text; });
}

void Inject::ReleaseAll() {
    Type([] { state.Typing.clear(); });
    state.Reports.push_back({.Apply = [] {
        state.Pad = {};
        for (const KeyCode key : std::vector(state.Held)) ApplyKey(key, false);
        // A finger that only began in this frame is lifted in the next one, so that both are seen.
        bool lifted = true;
        for (const Touch& touch : std::vector(state.Touches))
            if (touch.State != Touch::Phase::Ended) lifted &= ApplyFinger(touch.FingerId, touch.Position, false);
        return state.Held.empty() && lifted;
    }});
}

void BeginFrame() {
    state.Down.clear();
    state.Up.clear();
    state.Keystrokes.clear();
    state.MouseDelta = state.Wheel = {};
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.State == Touch::Phase::Ended; });
    for (Touch& touch : state.Touches) touch = {touch.FingerId, Touch::Phase::Stationary, touch.Position};
    for (Report& report : state.Reports)
        if (report.Typed) std::exchange(report.Typed, {})();
    while (!state.Reports.empty() && state.Reports.front().Apply()) state.Reports.pop_front();
}

void Reset() {
    state = {};
}

} // namespace Tarvish::Input
