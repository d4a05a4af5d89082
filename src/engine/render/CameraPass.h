// One rendering by one camera: culling, sorting, batching and drawing.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/renderers/Renderer.h"

#include <span>
#include <vector>

namespace Tarvish {

class DrawSignature;
class RenderTexture;
class Shader;

class CameraPass {
public:
    /// Updates IsVisible of all renderers from the passes run since the last call.
    static void PublishVisibility();
    /// How many draws all passes have made so far, for tests and benchmarks.
    static int DrawCount();

    CameraPass(Camera& camera, Shader* replacement);
    /// Gathers and draws at once.
    void Run();
    /// Culls, raises the renderers' hooks and gathers the draws, in the order of drawing. False when nothing can be
    /// drawn now.
    bool Gather();
    /// How many draws were gathered: each is one material of one renderer.
    int GatheredCount() const { return static_cast<int>(_sorted.size()); }
    /// Draws into the target, after the camera's clearing, the gathered draws that are chosen, or all when none are;
    /// the colour and the depth are not cleared unless told.
    void DrawInto(RenderTexture* target, const std::vector<bool>& chosen = {}, bool clearColor = true,
                  bool clearDepth = true);

    /// Write out what the drawing depends on, the view and each draw: equal signatures, in the same order, draw equal
    /// pictures. Meshes and textures count by their revisions, and a shader that reads the clock by the time.
    void AddViewTo(DrawSignature& signature) const;
    void AddDrawTo(int index, DrawSignature& signature) const;
    /// The renderer and material slot of a draw, which tell it from the others from frame to frame.
    std::pair<const Renderer*, int> DrawnBy(int index) const;
    /// The pixels of the target that a draw may cover, from its mesh's bounds; all of them for a skinned one.
    Rect DrawArea(int index) const;
    /// The cells of the target that a draw's triangles may cover within its area: where its parts lie apart, fewer
    /// than its area's.
    ScreenCover DrawCover(int index) const;
    /// Whether a draw can be drawn into a clear picture of its own that is laid over the target later, to the same
    /// effect: its material reads nothing of what lies under it, and blends as Device::BlendsApart allows.
    bool CanDrawApart(int index) const;

private:
    static constexpr int AllSubMeshes = -1;

    struct Item {
        Renderer::Geometry Geometry;
        const Renderer* Of = nullptr;
        Material* Values = nullptr;
        Shader* Code = nullptr;
        int SubMesh = 0;
        /// Transparency, sorting order, queue, distance, age and material slot: items draw in ascending order.
        std::tuple<bool, int, int, float, unsigned, int> Order;
    };

    std::vector<Renderer*> Cull() const;
    float SortingDistance(const Renderer& renderer) const;
    void AddItems(Renderer& renderer);
    /// Whether the shader says that it draws nothing at the alpha of the material's colour, which is 0.
    static bool ShowsNothing(const Shader& shader, const Material& material);
    static bool IsBatchable(const Item& item);
    static bool CanJoin(const Item& first, const Item& next);
    void Draw(const Item& item, bool batched) const;
    void DrawBatch(std::span<const Item* const> items) const;
    void DrawAll(const std::vector<bool>& chosen) const;
    /// Whether any of the chosen draws writes the depth or uses the stencil. A test of the depth alone passes
    /// everywhere on a cleared depth that nothing writes.
    bool NeedsDepth(const std::vector<bool>& chosen) const;
    /// The screen has no depth or stencil: a camera that needs them draws into a picture that has them, laid onto the
    /// screen after.
    void DrawThroughPicture(const std::vector<bool>& chosen, bool clearColor);

    Camera& _camera;
    Shader* _replacement;
    RenderTexture* _target = nullptr;
    ViewUniforms _view;
    std::vector<Item> _items;
    /// The items in the order of drawing.
    std::vector<const Item*> _sorted;
};

} // namespace Tarvish
