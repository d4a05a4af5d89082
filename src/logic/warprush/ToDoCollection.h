// The to-do card of one season stone on a warp-rush island: a to-do for each spot that still holds enough of it, each
// with a marker on the screen's edge.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Season2.h"
#include "logic/playguide/ToDoCollection.h"

namespace Tarvish::Logic::WarpRush {

/// One spot of the stone, and how much of it is left, in per cent.
class WarpRushToDo : public PlayGuide::ToDoBase {
public:
    Point2 Tile;
    float RemainRatio = 0;
};

class ToDoCollection : public PlayGuide::ToDoCollection {
public:
    explicit ToDoCollection(Shared::Season2::ResourceType stone);

    std::vector<std::string> GetNavigationKey() const override;
    bool IsWarpRushCollection() const override { return true; }
    Shared::Season2::ResourceType Stone() const { return _resourceType; }

    /// Adds, updates or removes the to-do of the spot, as its stone left is worth going for or not.
    void UpdateOrAdd(Point2 tile, float remainRatio);

    /// Whether this much left is more than a few.
    static bool IsVisibleTodo(float remainRatio);
    static std::string GenerateKey(Point2 tile);

private:
    void Add(Point2 tile, float remainRatio);
    void Remove(Point2 tile);
    void PlaceMarker(const WarpRushToDo& spot) const;
    void MarkUpdated();

    Shared::Season2::ResourceType _resourceType;
};

} // namespace Tarvish::Logic::WarpRush
