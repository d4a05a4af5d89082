/*
 * Turns a position, a held flag and the node beneath, given once a frame, into presses, drags,
 * long presses and clicks. Update compares the flag with State.IsDown: it calls Press on the way
 * down, Hold in each later frame, and Release after a last Hold on the way up. Drags, releases and
 * clicks go to the node that was pressed, wherever the pointer is by then. Scroll stands apart and
 * uses no tracker state.
 */
#include "ui/toolkit/events/PointerTracker.h"

#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <algorithm>

namespace Tarvish {
namespace {

constexpr double DoubleClickSeconds = 0.35;
constexpr double LongPressSeconds = 0.5;

// In interface units: how far a pointer moves before it drags, and before a drag rules a click out.
struct Slack {
    float Drag;
    float Click;
};
// A mouse that strayed 7 units is dragging, as 7 > 4, but can still click even under BasedOnDelta,
// as 7 is not above 10.
constexpr Slack MouseSlack{4, 10};
constexpr Slack FingerSlack{10, 16};

Slack SlackOf(const Pointer& pointer) {
    return pointer.IsMouse() ? MouseSlack : FingerSlack;
}

// The walk starts at the node itself, so its own scroll view counts and comes first. The result is
// empty if one of the node's handlers keeps the input. Views are held by Ref and checked before
// use, as a handler may destroy one in between.
std::vector<Ref<UIScrollView>> ScrollViewsAbove(Node* node, bool (PointerHandler::*keeps)() const) {
    std::vector<Ref<UIScrollView>> views;
    if (!node || std::ranges::any_of(node->GetAll<PointerHandler>(), keeps)) return views;
    for (; node; node = node->Parent())
        if (auto* view = node->Get<UIScrollView>(); view && view->IsEnabled()) views.emplace_back(view);
    return views;
}

} // namespace

void PointerTracker::Update(Vector2 position, bool isDown, Node* over) {
    // The way to the place of the press is not part of a drag, so the delta stays zero until the
    // pointer is down.
    State.Delta = State.IsDown ? position - State.Position : Vector2();
    State.Position = position;
    State.Current = over;
    if (!State.IsDown) {
        if (isDown) Press();
        return;
    }
    // Runs in the frame of the release too, so the last movement still counts when Release decides
    // on a click.
    Hold();
    if (!isDown) Release();
}

void PointerTracker::Press() {
    // Rebuilding the state clears Taken, Cancelled, the total way and any cancelled click of the
    // last press. The time and node of the last click live outside it, so a double click can still
    // be recognised.
    State = {
        .Id = State.Id, .Position = State.Position, .Current = State.Current, .Pressed = State.Current, .IsDown = true};
    _pressTime = Time::Real();
    _farthest = 0;
    _longPressed = false;
    _scrollViews = ScrollViewsAbove(State.Pressed, &PointerHandler::KeepsDrags);

    EventCamera::Pressed.Raise(State.Pressed, true);
    EventCamera::SetSelectedObject(State.Pressed);
    NotifyHandlers(State.Pressed, &PointerHandler::OnPress, true);
    for (const Ref<UIScrollView>& view : _scrollViews)
        if (view) view->Press(true);
}

void PointerTracker::Hold() {
    State.TotalDelta += State.Delta;
    // This is the greatest distance from the press, not the length of the path: going 12 units out
    // and back leaves 12. A drag therefore stays a drag when the pointer returns.
    _farthest = std::max(_farthest, glm::length(State.TotalDelta) / UIRoot::PixelDensity());
    if (!State.DragStarted && _farthest > SlackOf(State).Drag) StartDrag();

    // StartDrag sets the node where the drag began, so that node is told only if the drag leaves
    // it and comes back.
    if (State.DragStarted && State.Current.Get() != _draggedOver.Get()) {
        _draggedOver = State.Current;
        NotifyHandlers(State.Current, &PointerHandler::OnDragOver);
    }
    if (State.DragStarted && State.Delta != Vector2()) {
        EventCamera::Dragged.Raise(State.Pressed, State.Delta);
        NotifyHandlers(State.Pressed, &PointerHandler::OnDrag, State.Delta);
        for (const Ref<UIScrollView>& view : _scrollViews)
            if (view) view->Drag();
    }
    const bool heldStill = _farthest <= SlackOf(State).Click && State.Current.Get() == State.Pressed.Get();
    // The exchange stands last so that the flag is set only once the other conditions hold; it
    // limits the long press to one per press.
    if (heldStill && Time::Real() - _pressTime >= LongPressSeconds && !std::exchange(_longPressed, true))
        NotifyHandlers(State.Pressed, &PointerHandler::OnLongPress);
}

void PointerTracker::StartDrag() {
    State.DragStarted = true;
    _draggedOver = State.Current;
    // The first OnDrag then carries the whole way since the press. Two moves of 3 units with the
    // mouse report 6 at once, and the deltas still add up to TotalDelta.
    State.Delta = State.TotalDelta;
    // Of nested scroll views, the drag goes to the nearest that moves its way.
    const bool sideways = std::abs(State.TotalDelta.x) > std::abs(State.TotalDelta.y);
    const auto movesThatWay = [sideways](const Ref<UIScrollView>& view) {
        return view && (sideways ? view->CanMoveHorizontally() : view->CanMoveVertically());
    };
    if (const auto chosen = std::ranges::find_if(_scrollViews, movesThatWay); chosen != _scrollViews.end())
        std::iter_swap(_scrollViews.begin(), chosen);
    // The chosen view is now first, and the others are let go. If none moves that way, the nearest
    // stays.
    for (; _scrollViews.size() > 1; _scrollViews.pop_back())
        if (_scrollViews.back()) _scrollViews.back()->Press(false);
    NotifyHandlers(State.Pressed, &PointerHandler::OnDragStart);
}

void PointerTracker::Release() {
    // Cleared before any handler runs, because IsReleaseCancelled answers true only for a pointer
    // that is no longer down.
    State.IsDown = false;
    // Another program took the focus with the button or the finger down: its release goes there, and the game lets go.
    State.Cancelled = !Application::IsFocused();
    if (State.Cancelled) State.ClickNotification = Pointer::Click::None;
    if (State.DragStarted) NotifyHandlers(State.Pressed, &PointerHandler::OnDragEnd);
    EventCamera::Pressed.Raise(State.Pressed, false);
    NotifyHandlers(State.Pressed, &PointerHandler::OnPress, false);
    for (const Ref<UIScrollView>& view : std::exchange(_scrollViews, {}))
        if (view) view->Press(false);

    // Distance matters only under BasedOnDelta. Under Always, a long drag that ends on the pressed
    // node still clicks.
    const bool strayed = State.ClickNotification == Pointer::Click::BasedOnDelta && _farthest > SlackOf(State).Click;
    if (State.Pressed && State.Pressed.Get() == State.Current.Get() && !strayed &&
        State.ClickNotification != Pointer::Click::None && State.Id != Pointer::MiddleButton)
        Click();
    // Cleared last, since the handlers above may still read them. Taken and Cancelled stay until
    // the next press.
    State.Pressed = nullptr;
    State.DragStarted = false;
}

void PointerTracker::Click() {
    // Worked out before the time and node are overwritten. Each click becomes the first of the
    // next pair, so three clicks 0.2 seconds apart give two double clicks.
    const bool isSecond =
        _clickTime && Time::Real() - *_clickTime < DoubleClickSeconds && _clicked.Get() == State.Pressed.Get();
    _clickTime = Time::Real();
    _clicked = State.Pressed;
    EventCamera::Clicked.Raise(State.Pressed);
    NotifyHandlers(State.Pressed,
                   State.Id == Pointer::RightButton ? &PointerHandler::OnRightClick : &PointerHandler::OnClick);
    if (isSecond) NotifyHandlers(State.Pressed, &PointerHandler::OnDoubleClick);
}

void PointerTracker::Scroll(Node* node, float delta) {
    // Collected before the handlers run. Over no node the list is empty, but Scrolled is still
    // raised.
    const auto views = ScrollViewsAbove(node, &PointerHandler::KeepsWheel);
    EventCamera::Scrolled.Raise(node, delta);
    NotifyHandlers(node, &PointerHandler::OnScroll, delta);
    // The nearest that has anything to scroll.
    const auto view = std::ranges::find_if(views, [](const Ref<UIScrollView>& candidate) {
        return candidate && ((candidate->CanMoveVertically() && candidate->ShouldMoveVertically()) ||
                             (candidate->CanMoveHorizontally() && candidate->ShouldMoveHorizontally()));
    });
    if (view != views.end()) (*view)->Scroll(delta);
}

} // namespace Tarvish
