// Lays the 3 x 3 chunks around the player's centre chunk out on the ground as a grid: each chunk a square, its tiles
// in thin lines and its edges in thick ones, so that a developer sees where chunks and tiles begin. The grid follows
// whenever the chunks in view have finished loading, and may hide itself after a while.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tarvish {
class Material;
class Mesh;
} // namespace Tarvish

namespace Tarvish::Development {

class TestGrid : public Component {
    COMPONENT(TestGrid, Component)

public:
    /// One quad of the grid in the ground's plane: x along the world's x, y along its z, from the grid's corner.
    struct Quad {
        Vector2 Corner;
        Vector2 Size;
        Color Tint;
    };

    /// Shown for that many seconds of game time, or until hidden when 0 or less. Nothing changes while it shows.
    void ShowGrid(float duration);
    void HideGrid();
    bool IsShown() const { return IsEnabled(); }

    /// The quads of the grid: each chunk's fill, its tile lines and its borders, those of no alpha left out.
    std::vector<Quad> Quads() const;
    /// The ground node that carries the grid; null until the grid was first shown.
    Node* Parent() const { return _parent.Get(); }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Build();
    void Place();

    Color _tileColor{0, 0, 0, 0};
    Color _gridColor{1, 1, 1, 0.35f};
    int _gridSize = 6;
    Color _borderColor{1, 0.78f, 0.3f, 0.9f};
    int _borderSize = 24;
    /// Above the ground, so that the lines never fight it.
    float _lift = 3;

    Ref<Node> _parent;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    double _hideAt = 0;
    bool _isInit = false;
};

} // namespace Tarvish::Development
