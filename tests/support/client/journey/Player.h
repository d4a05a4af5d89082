// Plays the real game as a person would: by pointer and keys, going by what is on the screen.
#pragma once

#include "app/LaunchOptions.h"
#include "engine/base/Owner.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class Game;
class Node;
} // namespace Tarvish

namespace Tarvish::Testing {

/// Whatever goes wrong, a logged error included, throws. Frames are drawn only now and then, and game time runs as
/// fast as the machine allows.
///
/// A widget is named by its node, with as many of its ancestors as it takes, in order: "MessageBox/Ok" finds an Ok
/// anywhere below a MessageBox. A name in quotes, "'Start'", finds a label that contains that text.
class Player : public Owner {
public:
    static constexpr double Patience = 30;

    /// Starts the game. Screenshots go to `shots`, if that is not empty. In a window the game opens its own, as it
    /// does on a player's machine, on the display that DISPLAY names; otherwise it draws offscreen.
    explicit Player(const LaunchOptions& options, std::filesystem::path shots = {}, bool inWindow = false);
    ~Player();

    /// Names what follows, for the report of a failure.
    void Step(std::string description);
    const std::string& CurrentStep() const { return _step; }
    bool IsMobile() const { return _options.UseMobileInterface; }
    bool IsInWindow() const { return _inWindow; }
    /// Shuts the game down in good order, as closing its window does.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// Restarts with one more online cluster on the title, as --cluster lists it.
    void AddCluster(std::string name, std::string gatewayUrl);
    /// Restarts with only the local servers on the title again.
    void DropClusters();
    /// Restarts without the language that --locale chose for this run, as a player starts the game: in the stored one.
    void DropLocale();

    // Time

    void Wait(double seconds);
    /// Runs frames until the condition holds; a widget that it reads before it shows is waited for too.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    /// Paces game time by the real clock, as playing with another process needs.
    bool KeepsRealTime = false;
    double FrameSeconds = 1.0 / 30;
    /// Draws every frame, not only now and then: for what the game reads back from its own pictures as it plays.
    bool DrawsEveryFrame = false;
    /// Runs for that long as the game runs on a player's machine: in real time, every frame drawn.
    void PlayInRealTime(double seconds);

    // Looking

    /// Null unless it can be seen now.
    Node* Find(std::string_view widget) const;
    Node& WaitFor(std::string_view widget, double seconds = Patience);
    void WaitUntilGone(std::string_view widget, double seconds = Patience);
    /// What the visible labels of a widget say, or those of the whole screen, one a line and without markup.
    std::string Read(std::string_view widget = {}) const;
    /// The same text as the game shows it in the present language, as a name for Find: `Click(Label("확인"))`.
    static std::string Label(std::string_view sourceText);
    void Expect(bool holds, std::string_view what) const;
    /// Draws a frame, and saves it under that name if screenshots are wanted. In a window it is what the window shows.
    Image Look(std::string_view name = {});
    /// In a window: draws a frame and expects what the window shows to agree with the offscreen picture of the same
    /// moment, drawn afresh as a first frame is; saves both if screenshots are wanted. Offscreen it only looks.
    void ExpectWindowAgrees(std::string_view name);
    const std::filesystem::path& Shots() const { return _shots; }
    /// While set, errors are collected here and do not end the journey.
    bool ExpectsErrors = false;
    std::vector<std::string> Errors;

    // Acting: with the mouse, or on the mobile interface with a finger.

    /// Waits until the widget stands still and nothing covers it.
    void Click(std::string_view widget);
    /// The same for a widget in hand, which must stay in the scene meanwhile.
    void Click(const Node& widget);
    void ClickAt(Vector2 screenPosition, KeyCode button = KeyCode::Mouse0);
    /// One frame with the pointer there.
    void Point(Vector2 position, bool down, KeyCode button = KeyCode::Mouse0);
    /// Stays at the end for `holdSeconds` before letting go.
    void Drag(Vector2 from, Vector2 to, double holdSeconds = 0);
    /// Holds the pointer on the widget for longer than a long press takes, by the real clock that measures it.
    void LongPress(const Node& widget);
    /// Brings what is there nearer by that many notches of the wheel, or with the phone by spreading two fingers.
    void ZoomIn(Vector2 position, int notches);
    void Press(KeyCode key);
    void Hold(KeyCode key, double seconds);
    void Type(std::string_view text);
    /// The screen position of a widget's middle.
    static Vector2 CenterOf(const Node& widget) { return PointOn(widget, Vector2(0.5f)); }
    /// The screen position of a point of a widget, as a fraction of its width and height from its bottom left.
    static Vector2 PointOn(const Node& widget, Vector2 fraction);

private:
    void RunFrame(bool draw = false);

    LaunchOptions _options;
    std::filesystem::path _shots;
    bool _inWindow = false;
    std::unique_ptr<Game> _game;
    std::string _step = "starting";
    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

} // namespace Tarvish::Testing
