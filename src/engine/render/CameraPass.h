// One rendering by one camera: culling, sorting, batching and drawing.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

class RenderTexture;
class Shader;

/// A camera's picture of its opaque draws, kept while the world rests, with what each draw was then.
struct StillDraws {
    struct Entry {
        std::pair<const Renderer*, int> Key;
        DrawSignature Signature;
        Rect Area;
    };
    struct Frame {
        DrawSignature View;
        std::vector<Entry> Draws;
    };
    /// What the picture holds, once the draws have held still from one frame to the next.
    std::shared_ptr<RenderTexture> Picture;
    Frame Kept;
    Frame Last;
};

class CameraPass {
public:
    /// How the opaque draws of cameras that keep them still reached their pictures in the frames so far.
    struct StillCounts {
        /// Drawn into a new kept picture.
        int Kept = 0;
        /// Copied from it, with the part where draws changed drawn again.
        int Mended = 0;
        /// Drawn whole, while keeping: what changed covered too much of the picture, or the view itself changed.
        int Whole = 0;
    };
    /// Where the draws that changed cover more than this share of the picture, it is drawn whole and kept anew.
    static constexpr float MostMended = 0.25f;
    /// The parts drawn again are joined until there are no more than these, since each draws all that is kept again.
    static constexpr size_t MostMendedParts = 4;
    /// Around the box of a draw that changed, for the rounding of its edges' pixels.
    static constexpr float MendingMargin = 2;

    /// From now until PublishVisibility, as in a frame's rendering, the cameras cull from a grid of the renderers of
    /// the layers that they draw, by layer and by place, taken at the first cull, rather than each walking them all.
    static void BeginFrame(LayerMask drawn);
    /// Updates IsVisible of all renderers from the passes run since the last call.
    static void PublishVisibility();
    /// How many renderers the culls have looked at so far, for tests and benchmarks.
    static int64_t RenderersVisited();
    /// Told by the renderers as one is enabled or disabled: the grid is taken again at the next cull.
    static void RenderersChanged();
    static StillCounts StillTotals();
    /// How many draws all passes have made so far, and their triangles, for tests and benchmarks.
    static int DrawCount();
    static int64_t TrianglesDrawn();
    /// From now on, until TakeDrawnAreas, the pixels that each draw may cover are noted (as DrawArea gives them), for
    /// whoever must clear them again rather than the whole target.
    static void NoteDrawnAreas();
    /// The pixels that the draws since NoteDrawnAreas may have covered, in a few boxes; the noting stops.
    static std::vector<Rect> TakeDrawnAreas();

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
    /// Draws the chosen draws into the target again within those pixels alone, over what it holds, clearing nothing.
    void DrawWithin(RenderTexture* target, const std::vector<bool>& chosen, const Rect& pixels);
    /// Boxes that overlap joined into one, and the two whose joining adds least, until there are MostMendedParts.
    static std::vector<Rect> JoinedParts(std::vector<Rect> boxes);

    /// Write out what the drawing depends on, the view and each draw: equal signatures, in the same order, draw equal
    /// pictures. Meshes and textures count by their revisions, and a shader that reads the clock by the time.
    void AddViewTo(DrawSignature& signature) const;
    void AddDrawTo(int index, DrawSignature& signature) const;
    /// Whether any gathered draw samples the picture.
    bool Shows(const Texture& picture) const;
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
    bool KeepsStill(const std::vector<bool>& chosen, bool clearColor, bool clearDepth) const;
    /// The opaque draws come first: the kept picture holds them, mended where they changed, and the rest are drawn
    /// over it as ever.
    void DrawKeepingStill();
    /// The parts of the picture where the draws differ from those of another frame; none when all are alike.
    std::vector<Rect> ChangedSince(const StillDraws::Frame& then, const StillDraws::Frame& now) const;
    /// The values from the globals that a draw's programs read, which its material lacks, and their variants.
    void AddGlobalsTo(int index, DrawSignature& signature) const;
    /// Where a draw that moves lies in this view and the kept one: a skinned one anywhere in the box of its poses.
    Rect MovingArea(int index) const;
    /// Whether a renderer's draw may cover any pixel of the camera's: a skinned one by the box of its pose.
    bool LiesInView(const Renderer& renderer, const Renderer::Geometry& geometry) const;
    Rect AreaOf(const Item& item) const;
    Rect AreaOf(const Bounds& bounds, const Matrix4& toWorld) const;

    Camera& _camera;
    Shader* _replacement;
    RenderTexture* _target = nullptr;
    ViewUniforms _view;
    std::vector<Item> _items;
    /// The items in the order of drawing.
    std::vector<const Item*> _sorted;
};

} // namespace Tarvish
