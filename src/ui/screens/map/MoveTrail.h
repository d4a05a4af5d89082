// The dots that the player leaves behind on the map, fading with age. A jump, such as a warp, starts the trail anew.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class MoveTrail : public Component {
    COMPONENT(MoveTrail, Component)

public:
    /// The dots on the map now.
    int ShownDots() const { return _moveHistoryCount; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Redraw();

    Link<Node> _dot;
    Link<Node> _trailsParent;
    Link<Node> _mapTexture;
    int _maxCount = 24;
    /// Tiles between two dots.
    int _trailDistance = 4;

    std::vector<Ref<Node>> _dots;
    Vector2 _lastPlayerTile{};
    int _moveHistoryIndex = 0;
    int _moveHistoryCount = 0;
    std::vector<Vector2> _moveHistory;
    float _sqrDist = 0;
    int _prevMapSize = 0;
    bool _isDirty = false;
};

} // namespace Tarvish
