// Tells the program's loop when the island rests: no input, the cameras in place, no figure in view moving, the
// interface unchanged and no visitor to serve, for a moment. Only the water, the grass and the figures' breath then
// move, and the loop draws fewer frames.
#pragma once

#include "app/GameSystem.h"
#include "engine/render/CameraLayer.h"

#include <cstdint>

namespace Tarvish {

class Node;

class RestingPace : public GameSystem<RestingPace> {
    COMPONENT(RestingPace, GameSystem)
public:
    /// How long all must stay still before the loop slows down.
    static constexpr double SettleSeconds = 1;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// Of where the cameras and the figures stand: it changes when any of them moves.
    static std::uint64_t Places();
    /// Whether any camera showed something of the figure in the last frame.
    static bool IsSeen(const Node& figure);
    static bool HasInput();
    static bool IsHostingVisitors();

    std::uint64_t _places = 0;
    CameraLayer::Counts _interface;
    double _stillSince = 0;
};

} // namespace Tarvish
