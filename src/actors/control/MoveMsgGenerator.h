// Turns the local player's steps into movements: its own character plays each at once, and the server gets them
// merged and thinned out, about twice a second.
#pragma once

#include "engine/base/Owner.h"
#include "net/messages/players/Movement.h"

#include <optional>
#include <span>

namespace Tarvish {

class MoveMsgGenerator : public Owner {
public:
    static constexpr double DefaultPathDelay = 0.5;

    MoveMsgGenerator();

    /// Once a frame, and on a teleport. A character that rests is recorded only with `force`.
    void UpdateCurrentLocation(bool addMove, Vector3 targetPosition, std::uint8_t floor, float height, float targetYaw,
                               bool movedByUserInput, bool force);
    /// The locations that follow belong to this motion.
    void MotionChanged(std::string motionName, float playBackRate, std::uint8_t motionOption);

    bool SendMoveRequired() const { return _sendMoveRequired; }
    /// Raising it starts the path delay.
    void SetSendMoveRequired(bool required);
    /// Sends when the path delay is over.
    void TrySendMoveMessage();
    void SendMoveMessage();

    /// Joins the runs of movements that have the same motion, and compacts their paths.
    static std::vector<Messages::Movement> CompactMovement(std::span<const Messages::Movement> movements);
    /// Leaves only the ends of each straight, even stretch.
    static std::vector<Messages::Location> CompactPath(std::span<const Messages::Location> path);

private:
    void WriteCurrentMovement(std::vector<Messages::Location> path);

    float _normalPathDelay = DefaultPathDelay;
    float _battlePathDelay = DefaultPathDelay;

    /// Those written since the last send.
    std::vector<Messages::Movement> _movements;
    double _nextSendMoveTime = 0;
    bool _sendMoveRequired = false;

    std::string _curMotionName;
    float _curPlaybackRate = 1;
    std::uint8_t _curMotionOption = 0;

    bool _preMove = false;
    /// The last one written; while the character rests its time follows the clock.
    std::optional<Messages::Location> _preLocation;
};

} // namespace Tarvish
