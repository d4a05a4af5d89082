// Plays a character's timed paths back: queues its movements, and puts it where they say it is by now.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/players/Movement.h"

#include <deque>
#include <span>

namespace Tarvish {

class CharacterBehavior;

class PathMovable {
public:
    /// Another player decides what arrives here. Beyond these the oldest movements and locations are dropped.
    static constexpr std::size_t MostMovements = 128;
    static constexpr std::size_t MostLocations = 512;

    /// The last location at or before a time, and the first after it; each may be null.
    struct Neighbours {
        const Messages::Location* Prev = nullptr;
        const Messages::Location* Next = nullptr;
    };

    explicit PathMovable(CharacterBehavior& owner) : _owner(owner) {}

    /// Playback has entered a movement whose motion is to be started.
    Event<const Messages::Movement&> MovementProcessed;

    void HandleMoveMsg(const Messages::Move& move);
    void HandleMovement(Messages::Movement movement);
    void Clear();
    bool HasMovingPath() const { return !_movements.empty(); }

    /// At the owner's move time.
    void Process();
    void Process(double at);

    /// False for numbers that no character can take: not finite, or far outside any island.
    static bool IsSound(const Messages::Location& location);
    static Neighbours GetLocation(std::span<const Messages::Location> path, double at);
    /// Where an entity that appears with this move stands.
    static Messages::Location GetLocation(const Messages::Move& move, double now);
    static std::string GetLastMotionName(const Messages::Move& move);
    static std::string GetAppearMotionName(const Messages::Move& move, double now);

private:
    /// What tells one movement from the next.
    struct Announced {
        std::string MotionName;
        float PlaybackRate = 0;
        double BeginTime = 0;
    };

    bool IsNew(const Messages::Movement& movement) const;
    void Place(Neighbours around, double at);

    CharacterBehavior& _owner;
    /// The oldest first; none has an empty path.
    std::deque<Messages::Movement> _movements;
    std::optional<Announced> _prevProcessed;
};

} // namespace Tarvish
