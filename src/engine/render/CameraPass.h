// One rendering by one camera: culling, sorting, batching and drawing.
#pragma once

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/renderers/Renderer.h"

#include <span>
#include <vector>

namespace Tarvish {

class Shader;

class CameraPass {
public:
    /// Updates IsVisible of all renderers from the passes run since the last call.
    static void PublishVisibility();
    /// How many draws all passes have made so far, for tests and benchmarks.
    static int DrawCount();

    CameraPass(Camera& camera, Shader* replacement);
    void Run();

private:
    static constexpr int AllSubMeshes = -1;

    struct Item {
        Renderer::Geometry Geometry;
        Material* Values = nullptr;
        Shader* Code = nullptr;
        int SubMesh = 0;
        /// Transparency, sorting order, queue, distance, age and material slot: items draw in ascending order.
        std::tuple<bool, int, int, float, unsigned, int> Order;
    };

    std::vector<Renderer*> Cull() const;
    float SortingDistance(const Renderer& renderer) const;
    void AddItems(Renderer& renderer);
    static bool IsBatchable(const Item& item);
    static bool CanJoin(const Item& first, const Item& next);
    void Draw(const Item& item, bool batched) const;
    void DrawBatch(std::span<const Item* const> items) const;
    void DrawAll() const;

    Camera& _camera;
    Shader* _replacement;
    ViewUniforms _view;
    std::vector<Item> _items;
};

} // namespace Tarvish
