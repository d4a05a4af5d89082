// What one client has been told of the island: the 3 x 3 chunks around its centre chunk and the structures on them.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Owner.h"

#include <set>
#include <string>
#include <unordered_set>

namespace Tarvish::Messages {
struct AppearArtifact;
}

namespace Tarvish::Offline {

class Connection;
class World;

class ViewWindow : public Owner {
public:
    ViewWindow(World& world, Connection& connection);
    ViewWindow(const ViewWindow&) = delete;

    /// Sends the chunks and structures that come into view, and takes away the structures that leave it.
    void SetCenterChunks(Point2 center);
    /// Goes on with the structures that the connection had no room for.
    void SendWaitingStructures();

private:
    bool IsOverlapped(const Messages::AppearArtifact& artifact) const;
    void SendEnteredChunks();
    void Show(const Messages::AppearArtifact& artifact);
    void Hide(const Messages::AppearArtifact& artifact);

    World& _world;
    Connection& _connection;
    Point2 _center;
    std::unordered_set<Point2> _sentChunks;
    std::set<std::string> _shownStructures;
    bool _structuresWait = false;
};

} // namespace Tarvish::Offline
