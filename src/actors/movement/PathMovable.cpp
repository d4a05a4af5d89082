/*
 * Queues incoming movements without their unsound locations. Process then picks the latest one
 * that has begun, announces it through MovementProcessed if it counts as new, and blends the
 * owner's position, height and yaw between the two locations around the given time. The queue and
 * the record of the last announcement are the state these steps share. The static functions at the
 * end answer similar questions for a whole move without touching either.
 */
#include "actors/movement/PathMovable.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/movement/MotionOption.h"
#include "actors/movement/Storey.h"
#include "core/maths/VectorExtensions.h"
#include "engine/math/Scalar.h"

namespace Tarvish {
namespace {

using Messages::Location;
using Messages::Movement;

constexpr auto DefaultMotion = "Barehand_Stand";
/// How long the newest movement stays queued after its end.
constexpr double LingerSeconds = 0.5;
constexpr float FarthestCoordinate = 1e7f;

/// How far `at` has come from the one to the other.
float Progress(const Location& from, const Location& to, double at) {
    // Two locations at the same time would divide by zero, so the later one wins outright.
    // Otherwise from 10 to 12, a time of 10.5 gives 0.25.
    return to.Time == from.Time ? 1 : Clamp01(static_cast<float>((at - from.Time) / (to.Time - from.Time)));
}

} // namespace

bool PathMovable::IsSound(const Location& location) {
    // A NaN fails this comparison too, so neither it nor an infinity gets through.
    const auto isNear = [](float value) { return std::abs(value) <= FarthestCoordinate; };
    return isNear(location.Position.x) && isNear(location.Position.y) && isNear(location.Height) &&
           isNear(location.Yaw) && std::abs(location.Time) <= std::numeric_limits<float>::max();
}

void PathMovable::HandleMoveMsg(const Messages::Move& move) {
    for (const Movement& movement : move.Movements) HandleMovement(movement);
}

void PathMovable::HandleMovement(Movement movement) {
    auto& path = movement.Path;
    std::erase_if(path, std::not_fn(IsSound));
    // Process reads the front and back of a queued path, so an empty one must not enter the queue.
    if (path.empty()) return;
    // The newest locations are kept: of 600, the first 88 go.
    if (path.size() > MostLocations) path = std::vector(path.end() - MostLocations, path.end());
    // A NaN rate differs even from itself, so IsNew would announce every piece of a client-side
    // motion again.
    if (!std::isfinite(movement.PlaybackRate)) movement.PlaybackRate = 1;

    if (_movements.size() == MostMovements) _movements.pop_front();
    _movements.push_back(std::move(movement));
}

void PathMovable::Clear() {
    _movements.clear();
    // With this forgotten, the next movement is announced even if it repeats the same motion.
    _prevProcessed.reset();
}

void PathMovable::Process() {
    if (HasMovingPath()) Process(_owner.GetMoveServerTime());
}

void PathMovable::Process(double at) {
    // Searched from the newest back. With begins at 1, 3 and 9 and a time of 5, it stops at 3. If
    // nothing has begun, the queue is left waiting.
    const auto started = std::find_if(_movements.rbegin(), _movements.rend(),
                                      [at](const Movement& movement) { return movement.Path.front().Time < at; });
    if (started == _movements.rend()) return;
    // base() points one past the movement found, so std::prev is that movement itself, which
    // becomes the front. Older ones are dropped, and any that was never the front is never
    // announced.
    _movements.erase(_movements.begin(), std::prev(started.base()));

    if (IsNew(_movements.front())) {
        // A copy, since a subscriber may clear the queue.
        const Movement entered = _movements.front();
        // Recorded before the event is raised, so that a subscriber's Clear is not undone by a
        // later assignment.
        _prevProcessed = {entered.MotionName, entered.PlaybackRate, entered.Path.front().Time};
        MovementProcessed.Raise(entered);
        if (_movements.empty()) return;
    }

    const bool isNewest = _movements.size() == 1;
    // The newest movement stays for LingerSeconds: one that ends at 20 is dropped after 20.5.
    // Until then the owner stands at its end, and a follow-up can still be blended to from there.
    const bool isOver = isNewest && _movements.front().Path.back().Time + LingerSeconds < at;
    Neighbours around = GetLocation(_movements.front().Path, at);
    // Bridges the gap between two paths. If one ends at 10 and the next begins at 12, at 11 the
    // owner is halfway between those locations.
    if (!around.Next && !isNewest) around.Next = GetLocation(_movements[1].Path, at).Next;
    Place(around, at);
    // Only now, since `around` points into the queue.
    if (isOver) _movements.clear();
}

bool PathMovable::IsNew(const Movement& movement) const {
    // Also when the two begin together, as a walk does that follows a stop at once.
    if (!_prevProcessed || movement.MotionName != _prevProcessed->MotionName) return true;
    // Same motion and same begin: this is the movement already announced.
    if (movement.Path.front().Time == _prevProcessed->BeginTime) return false;
    const bool comesInPieces =
        movement.MotionOption & (MotionOption::PC_CLIENTSIDE_MOTION | MotionOption::PHYSICAL_FORCED);
    // A walk sent in pieces that begin at 4, 5 and 6 is announced once, unless its rate changes.
    // Without either flag, each new begin starts the motion again.
    return !comesInPieces || movement.PlaybackRate != _prevProcessed->PlaybackRate;
}

void PathMovable::Place(Neighbours around, double at) {
    if (!around.Prev && !around.Next) return;
    // With only one neighbour both ends are the same, so the owner stands still on it.
    const Location from = around.Prev ? *around.Prev : *around.Next;
    const Location to = around.Next ? *around.Next : from;
    const float progress = Progress(from, to, at);

    // The floor comes first: upstairs there is no water.
    _owner.Floor = from.Floor;
    const Vector3 onPlane = Lerp(from.Position.ToClientPosition(), to.Position.ToClientPosition(), progress);
    const float ground = _owner.ProcessWaterDepth(onPlane);
    // Each height is measured from its own floor, so on a stair it is their sums that are blended.
    const float height = Lerp(Storey::BaseOf(from.Floor) + from.Height, Storey::BaseOf(to.Floor) + to.Height, progress);
    // Halfway from floor 0 to floor 1, both with height 0, this is 100 above the ground.
    _owner.SetCurrentPosition(WithY(onPlane, ground + height));
    _owner.TurnToYaw(LerpAngle(from.Yaw, to.Yaw, progress), true);
}

PathMovable::Neighbours PathMovable::GetLocation(std::span<const Location> path, double at) {
    // Relies on times that ascend. For 1, 3 and 5 a time of 3 gives Prev 3 and Next 5; a time of 0
    // gives no Prev. The pointers last only as long as the path does.
    const auto next = std::ranges::find_if(path, [at](const Location& location) { return location.Time > at; });
    return {next != path.begin() ? &*std::prev(next) : nullptr, next != path.end() ? &*next : nullptr};
}

Location PathMovable::GetLocation(const Messages::Move& move, double now) {
    // All movements are joined into one path, so that gaps between them are blended as well.
    std::vector<Location> whole;
    for (const Movement& movement : move.Movements)
        std::ranges::copy_if(movement.Path, std::back_inserter(whole), IsSound);
    if (whole.empty()) return {.Time = now};

    const Neighbours around = GetLocation(whole, now);
    // `whole` is not empty, so at least one neighbour is set. Floor and height are taken from the
    // earlier location, unblended.
    const Location& from = around.Prev ? *around.Prev : *around.Next;
    const Location& to = around.Next ? *around.Next : from;
    const float progress = Progress(from, to, now);
    const Vector2 position = Lerp(from.Position.ToVector2(), to.Position.ToVector2(), progress);
    return {{position.x, position.y}, LerpAngle(from.Yaw, to.Yaw, progress), now, from.Floor, from.Height};
}

std::string PathMovable::GetLastMotionName(const Messages::Move& move) {
    const auto last = std::find_if(move.Movements.rbegin(), move.Movements.rend(),
                                   [](const Movement& movement) { return !movement.Path.empty(); });
    return last != move.Movements.rend() ? last->MotionName : DefaultMotion;
}

std::string PathMovable::GetAppearMotionName(const Messages::Move& move, double now) {
    std::string name = DefaultMotion;
    for (const Movement& movement : move.Movements) {
        const bool isFirst = &movement == &move.Movements.front();
        if (!movement.Path.empty() && (isFirst || movement.Path.front().Time > now)) name = movement.MotionName;
    }
    return name;
}

} // namespace Tarvish
