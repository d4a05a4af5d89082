/*
 * Drives the real game in this process: input is injected, frames are run one by one, and widgets
 * are looked up by name in the live scene. Nearly every action comes down to RunFrame, which
 * advances game time and throws if an error was logged, and waits are loops of such frames until a
 * condition holds. Quit and Restart replace the game itself, while the options, the screenshot
 * folder and the collected errors stay with the player across restarts.
 */
#include "support/client/journey/Player.h"

#include "app/Game.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "render/screen/ScreenCapture.h"
#include "support/engine/Display.h"
#include "support/engine/PictureDifference.h"
#include "support/engine/VirtualDisplay.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"

#include <iostream>
#include <stdexcept>
#include <thread>

namespace Tarvish::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float FaintestVisible = 0.05f;
// At the default 30 frames a second of game time, one drawing every two seconds of it.
constexpr int FramesBetweenDrawings = 60;
// A drag takes one frame more than this, as both its ends are included.
constexpr int DragFrames = 8;
/// Longer than any button takes to count a press as long.
constexpr std::chrono::milliseconds LongPressHeld{800};
/// However fast game time runs, a wait leaves other threads and processes this long before it gives up: on a
/// machine that plays the whole suite side by side, what loads on other threads may take far longer than a wait's
/// game time lasts at a light scene's pace.
constexpr Duration LeastRealPatience{30};

/// Reading a widget that does not show.
struct Unseen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A node with no UIRect in its parents, such as one of the world, has no alpha to go by and counts
// as visible when active.
bool IsVisible(const Node& node) {
    const UIRect* rect = node.GetInParents<UIRect>();
    return node.IsActive() && (!rect || rect->CalculateFinalAlpha() > FaintestVisible);
}

bool IsShowing(const UILabel& label) {
    return label.IsEnabled() && IsVisible(*label.GetNode());
}

std::string TextOf(const UILabel& label) {
    return TesselText::StripSymbols(label.GetText());
}

// A quoted name loses its first and last character, so the closing quote must be there: "'Start'"
// looks for Start anywhere in the label's text, markup left out. A plain name must equal the
// node's name in full.
bool Matches(const Node& node, std::string_view name) {
    if (!name.starts_with('\'')) return node.Name == name;
    const UILabel* label = node.Get<UILabel>();
    return label && IsShowing(*label) && TextOf(*label).find(name.substr(1, name.size() - 2)) != std::string::npos;
}

// For "MessageBox/Ok", each active MessageBox is searched for "Ok" at any depth, and its children
// are also searched for the whole path again. Only the last node of the path has to be visible;
// those before it need just be active. The order is that of the scene's tree, parents before
// children. A node can be found twice if ancestors of the same name are nested.
void Collect(const Node& scope, std::string_view path, std::vector<Node*>& found) {
    // A quoted name takes all the rest of the path, slashes included, so it can only come last, as
    // in "Servers/'a/b'".
    const auto slash = path.starts_with('\'') ? std::string_view::npos : path.find('/');
    for (Node* child : scope.Children()) {
        if (!child->IsActive()) continue;
        if (Matches(*child, path.substr(0, slash))) {
            if (slash != std::string_view::npos) Collect(*child, path.substr(slash + 1), found);
            if (slash == std::string_view::npos && IsVisible(*child)) found.push_back(child);
        }
        Collect(*child, path, found);
    }
}

std::vector<Node*> FindAll(std::string_view widget) {
    std::vector<Node*> found;
    Collect(Scene::Top(), widget, found);
    return found;
}

/// Whether a pointer on its middle would reach it, one of its parts, or the control that it is a part of.
bool IsReachable(const Node* widget) {
    const Node* hit = EventCamera::Raycast(Player::CenterOf(*widget));
    return hit && (hit->IsUnder(widget) || widget->IsUnder(hit));
}

} // namespace

Player::Player(const LaunchOptions& options, std::filesystem::path shots, bool inWindow)
    : _options(options), _shots(std::move(shots)), _inWindow(inWindow) {
    // Listens before the game starts, so that errors logged while it starts are kept; the first
    // frame then throws them.
    Log::Received().Add(this, [this](const Log::Entry& entry) {
        if (entry.Severity >= Log::Level::Error) Errors.push_back(entry.Text);
    });
    Restart();
}

// Defined here, where Game is a complete type, as the unique_ptr needs to delete it.
Player::~Player() = default;

// Also runs before the first start, when there is no game yet and the reset does nothing. Work
// posted to the main thread is run after the game is gone, so that none is left over for the next
// one.
void Player::Quit() {
    if (_inWindow) VirtualDisplay::KeepLibrariesLoaded();
    _game.reset();
    MainThread::RunPosted();
}

// The old game must be gone before the new one is made, and keys or fingers still held are
// forgotten between the two. The new game reads `_options`, which is why the methods below change
// those first and then come here.
void Player::Restart() {
    Quit();
    Input::Reset();
    if (!_inWindow) Display{}; // Leaves a window open for the game.
    _game = std::make_unique<Game>(_options);
}

void Player::AddCluster(std::string name, std::string gatewayUrl) {
    _options.Clusters.emplace_back(std::move(name), std::move(gatewayUrl));
    Restart();
}

void Player::DropClusters() {
    _options.Clusters.clear();
    Restart();
}

void Player::DropLocale() {
    _options.Locale.clear();
    Restart();
}

void Player::Step(std::string description) {
    _step = std::move(description);
    // Flushed with each line, so that the step is on record even if the process dies in it.
    std::cout << "- " << _step << std::endl;
}

void Player::RunFrame(bool draw) {
    const auto start = Clock::now();
    // The game draws every frame, and a capture asked for in one is taken at its end: the curtains that freeze the
    // screen before a move would otherwise stay see-through while the game goes on, then come up in the way of a
    // click.
    Graphics::SetEnabled(draw || DrawsEveryFrame || ScreenCapture::IsWaiting() ||
                         Time::FrameCount() % FramesBetweenDrawings == 0);
    // In real time the game is given what passed since the last frame began, and at least a
    // millisecond: after a frame that took 50 ms the next advances by 0.05 s. Otherwise each frame
    // advances by FrameSeconds, however long it took.
    Application::RunFrame(KeepsRealTime ? std::max(Duration(start - _lastFrame).count(), 0.001) : FrameSeconds);
    _lastFrame = start;
    if (KeepsRealTime) std::this_thread::sleep_until(start + Duration(FrameSeconds));
    // Taking the errors out lets a caller that catches the exception go on without the same one
    // thrown again at the next frame.
    if (!ExpectsErrors && !Errors.empty())
        throw std::runtime_error("An error was logged: " + std::exchange(Errors, {}).front());
}

// Measured in game time, which only frames advance: at the default rate 0.4 seconds are about
// twelve frames, and zero runs none.
void Player::Wait(double seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;) RunFrame();
}

void Player::PlayInRealTime(double seconds) {
    Graphics::SetEnabled(true);
    Application::Run(seconds); // Paced as the game paces itself, by the frame rate that it sets.
    // Otherwise the next frame under KeepsRealTime would take this whole stretch as one step.
    _lastFrame = Clock::now();
    if (!ExpectsErrors && !Errors.empty())
        throw std::runtime_error("An error was logged: " + std::exchange(Errors, {}).front());
}

// Gives up only when both the game time and the real time have run out. With the default patience,
// 900 frames may pass in a few real seconds; the wait then goes on until 30 real seconds are over.
// The condition is tested before the first frame, so one that holds already costs no time.
void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    const auto realEnd = Clock::now() + LeastRealPatience;
    // What the condition reads may not have come up yet: a player waits for it to.
    const auto holds = [&] {
        try {
            return condition();
        } catch (const Unseen&) {
            return false;
        }
    };
    for (const double end = Time::Real() + seconds; !holds(); RunFrame()) {
        Expect(Time::Real() < end || Clock::now() < realEnd, what);
        // Beyond its game time the wait slows to about one frame each FrameSeconds, leaving the
        // processor to the threads and processes that it waits for.
        if (Time::Real() >= end) std::this_thread::sleep_for(Duration(FrameSeconds));
    }
}

Node* Player::Find(std::string_view widget) const {
    const auto found = FindAll(widget);
    return found.empty() ? nullptr : found.front();
}

Node& Player::WaitFor(std::string_view widget, double seconds) {
    WaitUntil(Concat("to see ", widget), [&] { return Find(widget) != nullptr; }, seconds);
    // No frame runs between the wait's last look and this one, so the widget is still there.
    return *Find(widget);
}

void Player::WaitUntilGone(std::string_view widget, double seconds) {
    WaitUntil(Concat(widget, " to go"), [&] { return !Find(widget); }, seconds);
}

std::string Player::Read(std::string_view widget) const {
    const Node* scope = widget.empty() ? &Scene::Top() : Find(widget);
    // Inside WaitUntil this means "not yet"; anywhere else it ends the journey.
    if (!scope) throw Unseen(Concat("Expected to see ", widget));
    std::string lines;
    for (const UILabel* label : scope->GetAllInChildren<UILabel>()) {
        if (IsShowing(*label) && !label->GetText().empty()) lines += Concat(lines.empty() ? "" : "\n", TextOf(*label));
    }
    return lines;
}

std::string Player::Label(std::string_view sourceText) {
    // Stripped of markup as TextOf strips the labels, or the two would not match.
    return Concat("'", TesselText::StripSymbols(L10N::T::_(sourceText)), "'");
}

void Player::Expect(bool holds, std::string_view what) const {
    if (!holds) throw std::runtime_error(Concat("Expected ", what));
}

// Moves the game on by one frame, which is sure to be drawn.
Image Player::Look(std::string_view name) {
    RunFrame(true);
    Image picture = _inWindow ? Window::Current()->Shown() : Graphics::ReadScreen();
    if (!name.empty() && !_shots.empty())
        Expect(picture.SavePng(_shots / Concat(name, ".png")), "to save a screenshot");
    return picture;
}

void Player::ExpectWindowAgrees(std::string_view name) {
    const Image shown = Look(_inWindow ? Concat(name, "_window") : name);
    if (!_inWindow) return;
    // The same moment again, game time standing still, into a picture of the device's own, with nothing kept from
    // the frames before.
    Device::SetScreenKind(Device::ScreenKind::Texture);
    CameraLayer::Forget();
    Graphics::SetEnabled(true);
    // Calls the application itself, not this class's RunFrame, which would let game time pass and
    // so change the picture.
    Application::RunFrame(0);
    const Image offscreen = Graphics::ReadScreen();
    Device::SetScreenKind(Device::ScreenKind::Window);
    // Forgotten once more, so that the window's next frame reuses nothing that was drawn for the
    // texture.
    CameraLayer::Forget();
    // Saved before the comparison, so that both pictures are there to look at when it fails.
    if (!_shots.empty()) Expect(offscreen.SavePng(_shots / Concat(name, "_offscreen.png")), "to save a screenshot");
    const PictureDifference difference = Compare(shown, offscreen);
    std::cout << "  the window and the offscreen picture of " << name << ": " << difference.Describe() << std::endl;
    Expect(difference.Agrees(),
           Concat("the window to show what the offscreen picture of ", name, " does, but ", difference.Describe()));
}

// Mixes two opposite corners, each axis by its own fraction: with corners at (0, 0) and (200, 40),
// (0.5, 0.5) gives (100, 20). A node without a UIRect gives its position, whatever the fraction.
// Without a camera for its layer the result is (-1, -1), off the screen.
Vector2 Player::PointOn(const Node& widget, Vector2 fraction) {
    const UIRect* rect = widget.Get<UIRect>();
    const Vector3 point =
        rect ? glm::mix(rect->WorldCorners()[0], rect->WorldCorners()[2], Vector3(fraction, 0.5f)) : widget.Position();
    const Camera* camera = Camera::ForLayer(widget.Layer);
    return camera ? Vector2(camera->WorldToScreen(point)) : Vector2(-1);
}

void Player::Click(std::string_view widget) {
    std::optional<Vector2> place;
    WaitUntil(Concat("to be able to click ", widget), [&] {
        const auto found = FindAll(widget);
        // Of several widgets with that name the first reachable one is taken, so one that is
        // covered does not block the click.
        const auto target = std::ranges::find_if(found, IsReachable);
        const auto before =
            std::exchange(place, target == found.end() ? std::nullopt : std::optional(CenterOf(**target)));
        // Needs two looks in a row, a frame apart, with the widget reachable and moved by less
        // than a pixel. A look that finds it covered clears `place`, and the count starts again.
        return place && before && glm::distance(*place, *before) < 1;
    });
    ClickAt(*place);
}

void Player::Click(const Node& widget) {
    const Ref<const Node> target(&widget);
    // Copied, as the message below must name the widget even after it is gone.
    const std::string name = widget.Name;
    std::optional<Vector2> place;
    WaitUntil(Concat("to be able to click ", name), [&] {
        // Fails at once when the widget is destroyed, rather than waiting out the patience for
        // something that cannot come back.
        Expect(target != nullptr, Concat("the widget ", name, " to stay"));
        const bool reachable = IsVisible(*target) && IsReachable(target);
        const auto before = std::exchange(place, reachable ? std::optional(CenterOf(*target)) : std::nullopt);
        return place && before && glm::distance(*place, *before) < 1;
    });
    ClickAt(*place);
}

// A finger has no buttons, so `button` matters only with the mouse.
void Player::Point(Vector2 position, bool down, KeyCode button) {
    if (IsMobile()) {
        Input::Inject::Finger(0, position, down);
    } else {
        Input::Inject::Mouse(position);
        Input::Inject::Key(button, down);
    }
    RunFrame();
}

void Player::ClickAt(Vector2 screenPosition, KeyCode button) {
    // The first frame only brings the pointer there, so that the press falls on what already lies
    // under it.
    for (const bool down : {false, true, false}) Point(screenPosition, down, button);
    Wait(0.4); // Longer than a double click.
}

void Player::ZoomIn(Vector2 position, int notches) {
    if (!IsMobile()) {
        Input::Inject::Mouse(position);
        for (int notch = 0; notch < notches; ++notch) {
            Input::Inject::Wheel({0, 1});
            RunFrame();
        }
        return;
    }
    // Apart by a tenth of the screen's height a notch, over a few frames.
    const Vector2 across(static_cast<float>(Screen::Height()) / 20, 0);
    const auto fingers = [&](float spread, bool touching) {
        Input::Inject::Finger(0, position - across * spread, touching);
        Input::Inject::Finger(1, position + across * spread, touching);
        RunFrame();
    };
    fingers(1, true);
    for (int frame = 0; frame <= DragFrames; ++frame)
        fingers(1 + static_cast<float>(notches * frame) / DragFrames, true);
    fingers(1 + static_cast<float>(notches), false);
}

// Nine frames lead from one end to the other with the pointer down, so a drag over 160 pixels
// moves 20 a frame. It stays down throughout the hold and is let go where it ended.
void Player::Drag(Vector2 from, Vector2 to, double holdSeconds) {
    Point(from, false);
    for (int frame = 0; frame <= DragFrames; ++frame)
        Point(glm::mix(from, to, static_cast<float>(frame) / DragFrames), true);
    Wait(holdSeconds);
    Point(to, false);
}

void Player::LongPress(const Node& widget) {
    const Vector2 at = CenterOf(widget);
    // Frames may run far faster than real time, so their number is not fixed: the press is
    // repeated until the real clock has passed the limit.
    const auto pressed = Clock::now();
    while (Clock::now() - pressed < LongPressHeld) Point(at, true);
    Point(at, false);
}

void Player::Press(KeyCode key) {
    // Half a frame's time is over after a single frame of the usual length, so the key is down for
    // one frame; Hold then runs another with it up.
    Hold(key, FrameSeconds / 2);
    Wait(0.2);
}

void Player::Hold(KeyCode key, double seconds) {
    Input::Inject::Key(key, true);
    Wait(seconds);
    Input::Inject::Key(key, false);
    RunFrame();
}

void Player::Type(std::string_view text) {
    Input::Inject::Text(std::string(text));
    Wait(0.1);
}

} // namespace Tarvish::Testing
