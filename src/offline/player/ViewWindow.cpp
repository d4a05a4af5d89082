/*
 * Keeps one client's picture of the island in step with the world. Moving the centre sends the
 * chunks that entered the window, removes the structures that left it, then starts a pass over the
 * world's structures that can stop on a congested connection and go on later. The world's appear
 * and disappear events feed the same set of shown ids, which keeps the pass from sending a
 * structure twice.
 */
#include "offline/player/ViewWindow.h"

#include "data/structures/ArtifactPrototypes.h"
#include "net/messages/players/Entities.h"
#include "net/messages/world/Terrain.h"
#include "offline/net/Connection.h"
#include "offline/world/World.h"

namespace Tarvish::Offline {

ViewWindow::ViewWindow(World& world, Connection& connection)
    : _world(world), _connection(connection), _center(world.Terrain().NumChunks() / 2) {
    world.ArtifactAppeared.Add(this, [this](const Messages::AppearArtifact& artifact) {
        if (IsOverlapped(artifact)) Show(artifact);
    });
    world.ArtifactDisappeared.Add(this, &ViewWindow::Hide);
}

// The upper bound is the last chunk index, so the terrain needs at least one chunk on each axis
// for the clamp to be valid.
void ViewWindow::SetCenterChunks(Point2 center) {
    const Point2 last = _world.Terrain().NumChunks() - Point2::one;
    _center = {std::clamp(center.x, 0, last.x), std::clamp(center.y, 0, last.y)};
    SendEnteredChunks();

    // Only what this player was shown can leave its view; looking each of the island's structures up among those
    // would cost the whole island at every step across a chunk's edge.
    std::vector<std::string> leaving;
    for (const std::string& id : _shownStructures) {
        const Messages::AppearArtifact* artifact = _world.Artifacts().Get(id);
        if (!artifact || !IsOverlapped(*artifact)) leaving.push_back(id);
    }
    // Erasing waits until the loop over the set has ended, and comes before the send because the
    // id is moved into the message.
    for (std::string& id : leaving) {
        _shownStructures.erase(id);
        _connection.Send(Messages::DisappearEntity{std::move(id)});
    }
    _structuresWait = true;
    SendWaitingStructures();
}

void ViewWindow::SendEnteredChunks() {
    std::unordered_set<Point2> window;
    for (int x = _center.x - 1; x <= _center.x + 1; ++x) {
        for (int y = _center.y - 1; y <= _center.y + 1; ++y) {
            const Point2 chunk(x, y);
            if (!_world.Terrain().HasChunk(chunk)) continue;
            window.insert(chunk);
            if (!_sentChunks.contains(chunk)) _connection.Send(Messages::Chunk{chunk, _world.GetChunkGarden(chunk)});
        }
    }
    // Replacing the set forgets chunks that left, so they are sent again on return. Moving the
    // centre from x = 5 to 6 sends column 7 and drops column 4.
    _sentChunks = std::move(window);
}

void ViewWindow::SendWaitingStructures() {
    if (!_structuresWait) return;
    for (const auto& [id, artifact] : _world.Artifacts().All()) {
        // The flag stays set here, so the next call starts over and skips what is already shown.
        if (_connection.IsCongested()) return;
        if (IsOverlapped(artifact) && !_shownStructures.contains(artifact.EntityId)) Show(artifact);
    }
    _structuresWait = false;
}

bool ViewWindow::IsOverlapped(const Messages::AppearArtifact& artifact) const {
    const auto overlaps = [](int64_t tile, int64_t size, int center) {
        // The window is half-open: with centre 5 it runs from 4 to 7 chunk sides, and a structure
        // ending exactly at 4 is outside.
        return tile + size > (center - 1) * TerrainData::ChunkSide && tile < (center + 2) * TerrainData::ChunkSide;
    };
    return overlaps(artifact.Tile.x, artifact.Size.x, _center.x) &&
           overlaps(artifact.Tile.y, artifact.Size.y, _center.y);
}

void ViewWindow::Show(const Messages::AppearArtifact& artifact) {
    _shownStructures.insert(artifact.EntityId);
    const auto* kind = Yaml::ArtifactPrototypeDict::Get(artifact.EntityType);
    if (!artifact.Tags._Tags.empty() || !kind || kind->tags.empty()) {
        _connection.Send(artifact);
        return;
    }
    // A structure carries the tags of its kind: a workbench is one for the recipes that need it.
    Messages::AppearArtifact tagged = artifact;
    // Tags are added to a copy, and only when the structure has none of its own.
    tagged.Tags.EntityId = artifact.EntityId;
    for (const auto& [id, level] : kind->tags) tagged.Tags._Tags.push_back({id, level});
    _connection.Send(tagged);
}

void ViewWindow::Hide(const Messages::AppearArtifact& artifact) {
    if (_shownStructures.erase(artifact.EntityId) > 0) _connection.Send(Messages::DisappearEntity{artifact.EntityId});
}

} // namespace Tarvish::Offline
