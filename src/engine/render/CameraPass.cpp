#include "engine/render/CameraPass.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/window/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

namespace Tarvish {

namespace {

/// Beyond this, moving the vertices costs more than the draw that it saves.
constexpr int MaxBatchableVertices = 128;
/// Beyond this, a draw's triangles are not looked at one by one for the cells that they cover: its area is taken.
constexpr int MaxCoveredTriangles = 4096;

int drawCount = 0;
int64_t renderersVisited = 0;
int64_t trianglesDrawn = 0;
/// Whether the cameras cull from the grid: from BeginFrame until PublishVisibility.
bool gridInUse = false;
/// The layers that the frame's cameras draw: the grid holds no other renderers.
LayerMask gridLayers;
/// Whether the grid holds the renderers as they are: until the next frame, or a renderer enabled or disabled.
bool gridTaken = false;
/// While noted, the areas of the draws since.
std::optional<std::vector<Rect>> drawnAreas;
CameraPass::StillCounts stillCounts;

Rect Grown(const Rect& area, float margin, const Rect& within) {
    const Vector2 low = glm::max(area.Min() - margin, within.Min()), high = glm::min(area.Max() + margin, within.Max());
    return Rect::FromCorners(low, glm::max(low, high));
}

/// Of each bone of a skinned mesh, the box of the vertices that follow it, in the mesh's space: each vertex is a blend
/// of where its bones take it, so the boxes that the bones take these to hold the posed mesh.
const std::vector<Bounds>& BoxesByBone(const Mesh& mesh) {
    constexpr size_t MostMeshes = 256;
    static std::unordered_map<uint64_t, std::vector<Bounds>> byRevision;
    if (const auto found = byRevision.find(mesh.Revision()); found != byRevision.end()) return found->second;
    if (byRevision.size() >= MostMeshes) byRevision.clear();
    std::vector<std::optional<Bounds>> boxes(Mesh::MaxBones);
    const std::vector<Vector3>& positions = mesh.Positions();
    const std::vector<BoneWeights>& weights = mesh.Weights();
    for (size_t vertex = 0; vertex < positions.size() && vertex < weights.size(); ++vertex) {
        for (int influence = 0; influence < Mesh::MaxInfluences; ++influence) {
            if (weights[vertex].Weights[influence] <= 0) continue;
            std::optional<Bounds>& box = boxes[weights[vertex].Bones[influence]];
            if (box)
                box->Include(positions[vertex]);
            else
                box = Bounds::Around(positions[vertex]);
        }
    }
    std::vector<Bounds>& found = byRevision[mesh.Revision()];
    found.resize(Mesh::MaxBones,
                 Bounds{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())});
    for (size_t bone = 0; bone < boxes.size(); ++bone)
        if (boxes[bone]) found[bone] = *boxes[bone];
    return found;
}

/// Where a skinned mesh's vertices lie in the world in the pose that its bones' rows give.
std::optional<Bounds> PosedBox(const Mesh& mesh, std::span<const Vector4> boneRows) {
    const std::vector<Bounds>& boxes = BoxesByBone(mesh);
    std::optional<Bounds> posed;
    for (size_t bone = 0; bone < boxes.size() && 3 * bone + 2 < boneRows.size(); ++bone) {
        const Bounds& box = boxes[bone];
        if (box.Min.x > box.Max.x) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector4 point(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                                corner & 4 ? box.Max.z : box.Min.z, 1);
            const Vector3 world(glm::dot(boneRows[3 * bone], point), glm::dot(boneRows[3 * bone + 1], point),
                                glm::dot(boneRows[3 * bone + 2], point));
            if (posed)
                posed->Include(world);
            else
                posed = Bounds::Around(world);
        }
    }
    return posed;
}

Rect Joined(const Rect& first, const Rect& second) {
    return Rect::FromCorners(glm::min(first.Min(), second.Min()), glm::max(first.Max(), second.Max()));
}

float SizeOf(const Rect& rect) {
    return rect.Width * rect.Height;
}

/// Rectangles that overlap become one, and the two whose joining adds least, until there are few enough: each is
/// drawn again on its own.
std::vector<Rect> Merged(std::vector<Rect> rects) {
    for (bool merging = true; merging;) {
        merging = false;
        size_t first = 0, second = 0;
        float least = std::numeric_limits<float>::max();
        for (size_t one = 0; one < rects.size(); ++one) {
            for (size_t other = one + 1; other < rects.size(); ++other) {
                const float added =
                    SizeOf(Joined(rects[one], rects[other])) - SizeOf(rects[one]) - SizeOf(rects[other]);
                if (added < least) std::tie(least, first, second) = std::tuple(added, one, other);
            }
        }
        if (least <= 0 || (rects.size() > CameraPass::MostMendedParts && least < std::numeric_limits<float>::max())) {
            rects[first] = Joined(rects[first], rects[second]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
            merging = true;
        }
    }
    return rects;
}

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Touches(const Bounds& box) const {
        for (const Vector4& plane : _planes) {
            const float innermost = plane.x * (plane.x > 0 ? box.Max.x : box.Min.x) +
                                    plane.y * (plane.y > 0 ? box.Max.y : box.Min.y) +
                                    plane.z * (plane.z > 0 ? box.Max.z : box.Min.z);
            if (!(innermost + plane.w >= 0)) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> _planes;
};

bool IsFinite(Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// The corners of the view's clipping volume in the world, near ones first. None where a corner lies at infinity or
/// the matrix cannot be inverted, as for a projection without a far plane.
using ViewCorners = std::array<Vector3, 8>;
std::optional<ViewCorners> CornersOf(const Matrix4& viewProjection) {
    const Matrix4 toWorld = glm::inverse(viewProjection);
    ViewCorners corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 clip(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
        const Vector4 world = toWorld * clip;
        if (!(std::abs(world.w) > 1e-12f)) return std::nullopt;
        corners[corner] = Vector3(world) / world.w;
        if (!IsFinite(corners[corner])) return std::nullopt;
    }
    return corners;
}

/// Where the view reaches between two heights: a camera looking down at a slant reaches far past the ground at its
/// far plane, but the island's things stand within a few storeys of it. None where it reaches no part of them.
std::optional<Bounds> ReachBetween(const ViewCorners& corners, float low, float high) {
    std::optional<Bounds> reach;
    const auto add = [&](Vector3 point) {
        if (reach)
            reach->Include(point);
        else
            reach = Bounds::Around(point);
    };
    for (const Vector3& corner : corners)
        if (corner.y >= low && corner.y <= high) add(corner);
    // The twelve edges of the volume, each between two corners that differ in one axis of the clip space.
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            if (from & axis) continue;
            const Vector3 a = corners[from], b = corners[from | axis];
            if (a.y == b.y) continue;
            for (const float level : {low, high}) {
                const float along = (level - a.y) / (b.y - a.y);
                if (along > 0 && along < 1) add(a + (b - a) * along);
            }
        }
    }
    return reach;
}

/// The enabled renderers by layer and by the square of the ground under the middle of their boxes, taken once in a
/// frame, so that each camera looks only at those of its layers that stand about its view rather than at all of them.
/// Taken again after a renderer has been enabled or disabled. Each one found is tested by its box as it is then; the
/// squares looked in reach past where the view meets the heights of the layer's boxes by as far as the widest box
/// reaches from its middle, and by MovedSince more, so that one that has moved a little since the grid was taken (by
/// an earlier camera's hooks) is still found.
class RendererGrid {
public:
    /// A side of a square, in world units: some five tiles, wider than a house of three.
    static constexpr float CellSize = 1024;
    /// How far a renderer may have moved since the grid was taken, as by an earlier camera's hooks, and still be found.
    static constexpr float MovedSince = 128;

    /// Calls `each` with every renderer of the mask's layers that may lie within the view, in the order of All.
    template <class Each>
    void Visit(LayerMask mask, const ViewCorners& view, Each&& each) {
        if (!gridTaken) Take();
        _found.clear();
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (!mask.Contains(layer)) continue;
            const Layer& of = _layers[layer];
            _found.insert(_found.end(), of.Wide.begin(), of.Wide.end());
            if (of.Cells.empty()) continue;
            // Between the heights of the layer's boxes, as the squares' reach, past them.
            const float margin = of.Spread + MovedSince;
            const std::optional<Bounds> reach = ReachBetween(view, of.Lowest - MovedSince, of.Highest + MovedSince);
            if (!reach) continue;
            const auto [low, high] = CellsOf(Bounds{reach->Min - margin, reach->Max + margin});
            const Cell from = glm::max(low, of.Low), to = glm::min(high, of.High);
            if (from.x > to.x || from.y > to.y) continue;
            if (static_cast<size_t>(to.x - from.x + 1) * static_cast<size_t>(to.y - from.y + 1) > of.Cells.size()) {
                for (const auto& [key, members] : of.Cells) {
                    const Cell cell = CellOf(key);
                    if (glm::all(glm::greaterThanEqual(cell, from)) && glm::all(glm::lessThanEqual(cell, to)))
                        _found.insert(_found.end(), members.begin(), members.end());
                }
                continue;
            }
            for (int x = from.x; x <= to.x; ++x) {
                for (int z = from.y; z <= to.y; ++z) {
                    if (const auto found = of.Cells.find(KeyOf({x, z})); found != of.Cells.end())
                        _found.insert(_found.end(), found->second.begin(), found->second.end());
                }
            }
        }
        // Marked and read in the order of All, which a sort of them cost more than.
        const std::vector<Renderer*>& all = Renderer::All();
        _marked.assign(all.size(), false);
        for (const Slot slot : _found) _marked[slot] = true;
        for (Slot slot = 0; slot < all.size(); ++slot)
            if (_marked[slot]) each(all[slot]);
    }

private:
    static constexpr int LayerCount = 32;
    using Slot = uint32_t;
    using Cell = glm::ivec2;

    struct Layer {
        std::unordered_map<uint64_t, std::vector<Slot>> Cells;
        /// Those wider than a square, or whose box is not finite: looked at by every camera of the layer.
        std::vector<Slot> Wide;
        Cell Low{std::numeric_limits<int>::max()}, High{std::numeric_limits<int>::min()};
        /// The heights that the boxes in the squares reach, and how far the widest reaches from its middle across.
        float Lowest = std::numeric_limits<float>::max(), Highest = std::numeric_limits<float>::lowest(), Spread = 0;
    };

    static Cell CellOf(float x, float z) {
        constexpr float Most = 1 << 30;
        return {static_cast<int>(std::floor(std::clamp(x / CellSize, -Most, Most))),
                static_cast<int>(std::floor(std::clamp(z / CellSize, -Most, Most)))};
    }
    static std::pair<Cell, Cell> CellsOf(const Bounds& box) {
        return {CellOf(box.Min.x, box.Min.z), CellOf(box.Max.x, box.Max.z)};
    }
    static uint64_t KeyOf(Cell cell) {
        return static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32 | static_cast<uint32_t>(cell.y);
    }
    static Cell CellOf(uint64_t key) {
        return {static_cast<int32_t>(static_cast<uint32_t>(key >> 32)),
                static_cast<int32_t>(static_cast<uint32_t>(key))};
    }

    void Take() {
        // The squares keep their room from frame to frame; those left empty go after.
        for (Layer& layer : _layers) {
            for (auto& [key, members] : layer.Cells) members.clear();
            layer.Wide.clear();
            layer.Low = Cell(std::numeric_limits<int>::max());
            layer.High = Cell(std::numeric_limits<int>::min());
            layer.Lowest = std::numeric_limits<float>::max();
            layer.Highest = std::numeric_limits<float>::lowest();
            layer.Spread = 0;
        }
        const std::vector<Renderer*>& all = Renderer::All();
        for (Slot slot = 0; slot < all.size(); ++slot) {
            ++renderersVisited;
            const int layerIndex = all[slot]->GetNode()->Layer;
            if (layerIndex < 0 || layerIndex >= LayerCount || !gridLayers.Contains(layerIndex)) continue;
            Layer& layer = _layers[layerIndex];
            const Bounds box = all[slot]->WorldBounds();
            const Vector3 size = box.Size();
            if (!IsFinite(box.Min) || !IsFinite(box.Max) || size.x > CellSize || size.z > CellSize) {
                layer.Wide.push_back(slot);
                continue;
            }
            const Vector3 middle = box.Center();
            const Cell cell = CellOf(middle.x, middle.z);
            layer.Cells[KeyOf(cell)].push_back(slot);
            layer.Low = glm::min(layer.Low, cell);
            layer.High = glm::max(layer.High, cell);
            layer.Lowest = std::min(layer.Lowest, box.Min.y);
            layer.Highest = std::max(layer.Highest, box.Max.y);
            layer.Spread = std::max(layer.Spread, std::max(size.x, size.z) / 2);
        }
        for (Layer& layer : _layers) std::erase_if(layer.Cells, [](const auto& cell) { return cell.second.empty(); });
        gridTaken = true;
    }

    std::array<Layer, LayerCount> _layers;
    std::vector<Slot> _found;
    std::vector<bool> _marked;
};

/// Never destroyed, as the renderers that tell it of their changes may outlive this file's statics.
RendererGrid& Grid() {
    static auto* grid = new RendererGrid;
    return *grid;
}

} // namespace

void CameraPass::BeginFrame(LayerMask drawn) {
    gridLayers = drawn;
    gridTaken = false;
    gridInUse = true;
}

int64_t CameraPass::RenderersVisited() {
    return renderersVisited;
}

void CameraPass::RenderersChanged() {
    gridTaken = false;
}

void CameraPass::PublishVisibility() {
    gridInUse = false;
    std::vector<Renderer*> changed;
    for (Renderer* renderer : Renderer::All()) {
        const bool seen = std::exchange(renderer->_seenThisFrame, false);
        renderer->_shown = std::exchange(renderer->_shownThisFrame, false);
        if (std::exchange(renderer->_visible, seen) != seen) changed.push_back(renderer);
    }
    for (Renderer* renderer : changed) {
        if (renderer->_slot >= 0) renderer->VisibilityChanged.Raise(renderer->_visible);
    }
}

int CameraPass::DrawCount() {
    return drawCount;
}

int64_t CameraPass::TrianglesDrawn() {
    return trianglesDrawn;
}

void CameraPass::NoteDrawnAreas() {
    drawnAreas.emplace();
}

std::vector<Rect> CameraPass::TakeDrawnAreas() {
    std::vector<Rect> areas = drawnAreas ? Merged(std::move(*drawnAreas)) : std::vector<Rect>();
    drawnAreas.reset();
    return areas;
}

CameraPass::StillCounts CameraPass::StillTotals() {
    return stillCounts;
}

CameraPass::CameraPass(Camera& camera, Shader* replacement)
    : _camera(camera), _replacement(replacement), _view{.View = camera.View(),
                                                        .Projection = camera.Projection(),
                                                        .CameraToWorld = camera.CameraToWorld(),
                                                        .TargetSize = camera.PixelRect().Size(),
                                                        .Time = static_cast<float>(Time::Now())} {
    _view.ViewProjection = _view.Projection * _view.View;
}

void CameraPass::Run() {
    // A camera with nothing to draw and nothing to clear leaves its target alone: one that holds no pixels yet, such
    // as a layer that is seldom drawn over, is not made for nothing.
    if (Gather() && (!_items.empty() || _camera.Clear != CameraClear::Nothing)) DrawInto(_camera.Target.get());
}

bool CameraPass::Gather() {
    // The hooks may change or disable any renderer, so all of them run before any geometry is taken.
    const std::vector<Renderer*> inView = Cull();
    for (Renderer* renderer : inView) {
        if (renderer->_slot < 0) continue;
        renderer->_seenThisFrame = true;
        renderer->WillRender.Raise(_camera);
    }
    if (!Device::IsOpen()) {
        for (Renderer* renderer : inView) renderer->_shownThisFrame |= renderer->_slot >= 0;
        return false;
    }

    _items.reserve(inView.size());
    for (Renderer* renderer : inView) {
        if (renderer->_slot >= 0) AddItems(*renderer);
    }
    _sorted.reserve(_items.size());
    for (const Item& item : _items) _sorted.push_back(&item);
    std::ranges::sort(_sorted, {}, &Item::Order);
    return true;
}

void CameraPass::DrawInto(RenderTexture* target, const std::vector<bool>& chosen, bool clearColor, bool clearDepth) {
    if (!target && !Device::ScreenHasDepth() && NeedsDepth(chosen)) return DrawThroughPicture(chosen, clearColor);
    _target = target;
    Device::SetTarget(target, _camera.PixelRect());
    const bool clearsColor = _camera.Clear == CameraClear::Color && clearColor;
    Device::Clear(clearsColor ? std::optional(_camera.Background) : std::nullopt,
                  _camera.Clear != CameraClear::Nothing && clearDepth);
    if (KeepsStill(chosen, clearColor, clearDepth)) return DrawKeepingStill();
    _camera._still.reset();
    DrawAll(chosen);
}

void CameraPass::DrawWithin(RenderTexture* target, const std::vector<bool>& chosen, const Rect& pixels) {
    _target = target;
    Device::SetTarget(target, _camera.PixelRect());
    Device::SetScissor(pixels);
    DrawAll(chosen);
    Device::SetScissor(std::nullopt);
}

std::vector<Rect> CameraPass::JoinedParts(std::vector<Rect> boxes) {
    return Merged(std::move(boxes));
}

bool CameraPass::KeepsStill(const std::vector<bool>& chosen, bool clearColor, bool clearDepth) const {
    return Camera::IsKeepingStill() && Device::IsOpen() && !_replacement && chosen.empty() && clearColor &&
           clearDepth && _camera.Clear == CameraClear::Color && _target && _target->HasDepth() &&
           _target->Samples() == 1;
}

std::vector<Rect> CameraPass::ChangedSince(const StillDraws::Frame& then, const StillDraws::Frame& now) const {
    if (then.View != now.View) return {_camera.PixelRect()};
    std::map<std::pair<const Renderer*, int>, const StillDraws::Entry*> before;
    for (const StillDraws::Entry& draw : then.Draws) before.emplace(draw.Key, &draw);
    std::vector<Rect> changed;
    for (const StillDraws::Entry& draw : now.Draws) {
        const auto found = before.find(draw.Key);
        if (found != before.end() && found->second->Signature == draw.Signature) {
            before.erase(found);
            continue;
        }
        changed.push_back(draw.Area);
        if (found != before.end()) {
            changed.push_back(found->second->Area);
            before.erase(found);
        }
    }
    // Those gone since.
    for (const auto& [key, draw] : before) changed.push_back(draw->Area);
    return Merged(std::move(changed));
}

void CameraPass::DrawKeepingStill() {
    const auto opaque = static_cast<size_t>(
        std::ranges::find_if(_sorted,
                             [](const Item* item) { return std::get<0>(item->Order) || item->Values->BeforeDraw; }) -
        _sorted.begin());
    std::vector<bool> kept(_sorted.size()), over(_sorted.size());
    for (size_t index = 0; index < _sorted.size(); ++index) (index < opaque ? kept : over)[index] = true;

    StillDraws::Frame now;
    AddViewTo(now.View);
    now.Draws.resize(opaque);
    for (size_t index = 0; index < opaque; ++index) {
        const int draw = static_cast<int>(index);
        now.Draws[index].Key = DrawnBy(draw);
        AddDrawTo(draw, now.Draws[index].Signature);
        AddGlobalsTo(draw, now.Draws[index].Signature);
        now.Draws[index].Area = MovingArea(draw);
    }

    const Rect whole = _camera.PixelRect();
    const auto small = [&](const std::vector<Rect>& changed) {
        float area = 0;
        for (const Rect& rect : changed) area += SizeOf(rect);
        return area <= MostMended * SizeOf(whole);
    };
    std::shared_ptr<StillDraws>& still = _camera._still;
    if (!still) still = std::make_shared<StillDraws>();
    const bool fits =
        still->Picture && still->Picture->Width() == _target->Width() && still->Picture->Height() == _target->Height();
    const std::vector<Rect> changed = fits ? ChangedSince(still->Kept, now) : std::vector{whole};
    if (fits && small(changed)) {
        ++stillCounts.Mended;
        Device::CopyWhole(*still->Picture, *_target);
        Device::SetTarget(_target, whole);
        for (const Rect& part : changed) {
            // What lies beside the part changes none of its pixels.
            std::vector<bool> within(_sorted.size());
            for (size_t index = 0; index < opaque; ++index) within[index] = now.Draws[index].Area.Overlaps(part);
            Device::SetScissor(part);
            Device::Clear(_camera.Background, true);
            DrawAll(within);
        }
        Device::SetScissor(std::nullopt);
    } else if (opaque > 0 && small(ChangedSince(still->Last, now))) {
        // Held still since the frame before, but for what is small enough to be drawn again each frame.
        ++stillCounts.Kept;
        if (!fits) {
            still->Picture = std::make_shared<RenderTexture>(_target->Width(), _target->Height(),
                                                             RenderTexture::Depth::DepthAndStencil);
            still->Picture->Name = "Still picture";
        }
        Device::SetTarget(still->Picture.get(), whole);
        Device::Clear(_camera.Background, true);
        DrawAll(kept);
        Device::CopyWhole(*still->Picture, *_target);
        Device::SetTarget(_target, whole);
        still->Kept = now;
    } else {
        ++stillCounts.Whole;
        still->Picture.reset();
        DrawAll(kept);
    }
    still->Last = std::move(now);
    DrawAll(over);
}

void CameraPass::AddGlobalsTo(int index, DrawSignature& signature) const {
    const Item& item = *_sorted[index];
    for (int pass = 0; pass < item.Code->PassCount(); ++pass)
        Device::AddGlobalsTo({*item.Geometry.Shape,
                              0,
                              *item.Values,
                              *item.Code,
                              pass,
                              {.BoneRows = item.Geometry.BoneRows},
                              IsBatchable(item)},
                             signature);
}

bool CameraPass::NeedsDepth(const std::vector<bool>& chosen) const {
    for (std::size_t index = 0; index < _sorted.size(); ++index) {
        if (!chosen.empty() && !chosen[index]) continue;
        const Item& item = *_sorted[index];
        if (std::ranges::any_of(item.Code->Source().Passes, [&](const ShaderPass& pass) {
                return Device::UsesDepthOrStencil(pass.State, *item.Values);
            }))
            return true;
    }
    return false;
}

void CameraPass::DrawThroughPicture(const std::vector<bool>& chosen, bool clearColor) {
    const auto picture =
        RenderTexture::Temporary(Screen::Width(), Screen::Height(), RenderTexture::Depth::DepthAndStencil);
    const bool paintsWhole = _camera.Clear == CameraClear::Color && clearColor && _camera.Viewport == Rect{0, 0, 1, 1};
    // What the camera leaves as it was must be there when the picture goes back.
    if (!paintsWhole) Graphics::CopyScreen(*picture);
    _target = picture.get();
    Device::SetTarget(_target, _camera.PixelRect());
    const bool clearsColor = _camera.Clear == CameraClear::Color && clearColor;
    // Whatever the camera asks, since the pooled picture holds another's depth.
    Device::Clear(clearsColor ? std::optional(_camera.Background) : std::nullopt, true);
    DrawAll(chosen);
    Graphics::Blit(*picture, nullptr);
    _target = nullptr;
}

void CameraPass::AddViewTo(DrawSignature& signature) const {
    signature.Add(_view.ViewProjection);
    signature.Add(_view.TargetSize);
    signature.Add(_camera.Clear);
    signature.Add(_camera.Background);
}

void CameraPass::AddDrawTo(int index, DrawSignature& signature) const {
    const Item& item = *_sorted[index];
    const Mesh& mesh = *item.Geometry.Shape;
    signature.Add(&mesh);
    signature.Add(mesh.Revision());
    signature.Add(item.Geometry.ToWorld);
    signature.AddAll(item.Geometry.BoneRows);
    signature.Add(item.Geometry.MainTexture);
    signature.Add(item.Geometry.MainTexture ? item.Geometry.MainTexture->Revision() : 0);
    signature.Add(item.Code);
    signature.Add(item.SubMesh);
    // Of the order only the material slot, which tells the draw from its renderer's others: where it comes among the
    // draws is where its signature stands among theirs. The interface's queues count up over the panels' draws, so
    // one draw more in a panel would otherwise change every draw after it.
    signature.Add(std::get<5>(item.Order));
    signature.Add(item.Values);
    item.Values->AddTo(signature);
    if (Device::ReadsTime({*item.Geometry.Shape,
                           item.SubMesh == AllSubMeshes ? 0 : item.SubMesh,
                           *item.Values,
                           *item.Code,
                           0,
                           {.BoneRows = item.Geometry.BoneRows},
                           IsBatchable(item)}))
        signature.Add(_view.Time);
}

bool CameraPass::Shows(const Texture& picture) const {
    return std::ranges::any_of(_sorted, [&](const Item* item) {
        return item->Geometry.MainTexture == &picture || item->Values->HoldsTexture(picture);
    });
}

std::pair<const Renderer*, int> CameraPass::DrawnBy(int index) const {
    return {_sorted[index]->Of, std::get<5>(_sorted[index]->Order)};
}

Rect CameraPass::DrawArea(int index) const {
    return AreaOf(*_sorted[index]);
}

Rect CameraPass::AreaOf(const Item& item) const {
    if (!item.Geometry.BoneRows.empty()) return _camera.PixelRect();
    return AreaOf(item.Geometry.Shape->LocalBounds(), item.Geometry.ToWorld);
}

Rect CameraPass::MovingArea(int index) const {
    const Item& item = *_sorted[index];
    if (item.Geometry.BoneRows.empty()) return Grown(DrawArea(index), MendingMargin, _camera.PixelRect());
    const std::optional<Bounds> posed = PosedBox(*item.Geometry.Shape, item.Geometry.BoneRows);
    return Grown(posed ? AreaOf(*posed, Matrix4(1)) : _camera.PixelRect(), MendingMargin, _camera.PixelRect());
}

bool CameraPass::LiesInView(const Renderer& renderer, const Renderer::Geometry& geometry) const {
    // Any other is culled by the box of its mesh, which is as near as this.
    if (geometry.BoneRows.empty()) return true;
    std::optional<Bounds> posed = PosedBox(*geometry.Shape, geometry.BoneRows);
    if (!posed) return true;
    // A shadow laid flat on the ground lies where its flattening takes the pose, as its culling box does.
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        skinned && skinned->Flattening && std::abs((*skinned->Flattening)[3][3]) > 1e-3f)
        posed = posed->Transformed(*skinned->Flattening / (*skinned->Flattening)[3][3]);
    const Rect area = AreaOf(*posed, Matrix4(1));
    return Rect::FromCorners(area.Min() - MendingMargin, area.Max() + MendingMargin).Overlaps(_camera.PixelRect());
}

Rect CameraPass::AreaOf(const Bounds& bounds, const Matrix4& toWorld) const {
    const Rect whole = _camera.PixelRect();
    const Matrix4 toClip = _view.ViewProjection * toWorld;
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point(corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                            corner & 4 ? bounds.Max.z : bounds.Min.z);
        const Vector4 clip = toClip * Vector4(point, 1);
        // A corner behind the eye spreads over the whole view.
        if (clip.w <= 0) return whole;
        const Vector2 onView = Vector2(clip) / clip.w * 0.5f + 0.5f;
        low = glm::min(low, onView);
        high = glm::max(high, onView);
    }
    return Rect::FromCorners(whole.Min() + low * whole.Size(), whole.Min() + high * whole.Size());
}

ScreenCover CameraPass::DrawCover(int index) const {
    const Item& item = *_sorted[index];
    const Rect area = DrawArea(index);
    ScreenCover cover(_camera.PixelRect());
    const Mesh& mesh = *item.Geometry.Shape;
    int triangles = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        if (item.SubMesh == AllSubMeshes || item.SubMesh == subMesh)
            triangles += std::ssize(mesh.Triangles(subMesh)) / 3;
    if (!item.Geometry.BoneRows.empty() || triangles > MaxCoveredTriangles) {
        cover.Add(area);
        return cover;
    }
    const Rect whole = _camera.PixelRect();
    const Matrix4 toClip = _view.ViewProjection * item.Geometry.ToWorld;
    std::vector<Vector2> onTarget;
    onTarget.reserve(mesh.Positions().size());
    for (const Vector3& position : mesh.Positions()) {
        const Vector4 clip = toClip * Vector4(position, 1);
        if (clip.w <= 0) {
            cover.Add(area);
            return cover;
        }
        onTarget.push_back(whole.Min() + (Vector2(clip) / clip.w * 0.5f + 0.5f) * whole.Size());
    }
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (item.SubMesh != AllSubMeshes && item.SubMesh != subMesh) continue;
        const std::vector<int>& corners = mesh.Triangles(subMesh);
        for (size_t first = 0; first + 2 < corners.size(); first += 3) {
            const Vector2 a = onTarget[corners[first]], b = onTarget[corners[first + 1]],
                          c = onTarget[corners[first + 2]];
            // Within the area, which a clipped panel's bounds narrow to what its clipping leaves.
            const Vector2 low = glm::max(glm::min(glm::min(a, b), c), area.Min());
            const Vector2 high = glm::min(glm::max(glm::max(a, b), c), area.Max());
            if (high.x > low.x && high.y > low.y) cover.Add(Rect::FromCorners(low, high));
        }
    }
    return cover;
}

bool CameraPass::CanDrawApart(int index) const {
    const Item& item = *_sorted[index];
    if (item.Values->BeforeDraw) return false;
    return std::ranges::all_of(item.Code->Source().Passes,
                               [&](const ShaderPass& pass) { return Device::BlendsApart(pass.State, *item.Values); });
}

std::vector<Renderer*> CameraPass::Cull() const {
    const Frustum frustum(_view.ViewProjection);
    std::vector<Renderer*> inView;
    const auto test = [&](Renderer* renderer) {
        ++renderersVisited;
        if (_camera.Mask.Contains(renderer->GetNode()->Layer) && frustum.Touches(renderer->WorldBounds()))
            inView.push_back(renderer);
    };
    const std::optional<ViewCorners> view = gridInUse ? CornersOf(_view.ViewProjection) : std::nullopt;
    // A camera of another layer than those the frame began with, as one enabled by an earlier camera's hooks, walks.
    if (view && (_camera.Mask & ~gridLayers) == LayerMask{0})
        Grid().Visit(_camera.Mask, *view, test);
    else
        std::ranges::for_each(Renderer::All(), test);
    return inView;
}

float CameraPass::SortingDistance(const Renderer& renderer) const {
    const Vector3 point = renderer.SortsByOrigin ? renderer.GetNode()->Position() : renderer.WorldBounds().Center();
    const Vector3 fromCamera = point - Vector3(_view.CameraToWorld[3]);
    const bool alongView = _camera.Orthographic || _camera.SortsAlongView;
    const float distance = alongView ? glm::dot(fromCamera, Vector3(_view.CameraToWorld[2])) : glm::length(fromCamera);
    return std::isfinite(distance) ? distance + renderer.SortingBias : 0;
}

bool CameraPass::ShowsNothing(const Shader& shader, const Material& material) {
    const ShaderSource& source = shader.Source();
    return source.AlphaOf && material.GetColor(source.AlphaOf).a <= 0 &&
           std::ranges::all_of(source.Passes, [&](const ShaderPass& pass) {
               return Device::LeavesUnchangedWithoutAlpha(pass.State, material);
           });
}

void CameraPass::AddItems(Renderer& renderer) {
    if (renderer.HiddenFrom == &_camera && !_replacement) return;
    const Renderer::Geometry geometry = renderer.BuildGeometry(_camera);
    if (!geometry.Shape || geometry.Shape->VertexCount() == 0) return;
    if (!renderer._shownThisFrame) renderer._shownThisFrame = LiesInView(renderer, geometry);
    const float distance = SortingDistance(renderer);
    for (int slot = 0; slot < std::ssize(renderer._materials); ++slot) {
        Material* material = renderer._materials[slot].get();
        if (!material || !material->GetShader() || (material == renderer.DrawnElsewhere && !_replacement)) continue;
        Shader& shader = _replacement ? *_replacement : material->GetShader()->DrawnWith(*material);
        if (!_replacement && ShowsNothing(shader, *material)) continue;
        const int queue = material->Queue();
        const bool transparent = queue > RenderQueue::LastOpaque;
        _items.push_back({geometry,
                          &renderer,
                          material,
                          &shader,
                          slot < geometry.Shape->SubMeshCount() ? slot : AllSubMeshes,
                          {transparent, transparent ? renderer.SortingOrder : 0, queue,
                           transparent ? -distance : distance, renderer._serial, slot}});
    }
}

bool CameraPass::IsBatchable(const Item& item) {
    const Mesh& mesh = *item.Geometry.Shape;
    return item.Code->Source().Batching && item.Geometry.BoneRows.empty() && mesh.SubMeshCount() == 1 &&
           mesh.VertexCount() <= MaxBatchableVertices;
}

bool CameraPass::CanJoin(const Item& first, const Item& next) {
    return first.Values == next.Values && first.Geometry.MainTexture == next.Geometry.MainTexture &&
           IsBatchable(first) && IsBatchable(next) && first.Geometry.Shape->Layout() == next.Geometry.Shape->Layout();
}

void CameraPass::DrawAll(const std::vector<bool>& chosen) const {
    std::vector<const Item*> sorted;
    sorted.reserve(_sorted.size());
    for (std::size_t index = 0; index < _sorted.size(); ++index)
        if (chosen.empty() || chosen[index]) sorted.push_back(_sorted[index]);

    if (drawnAreas) {
        // Each of a batch's own, which lie apart more often than not.
        for (const Item* item : sorted) drawnAreas->push_back(Grown(AreaOf(*item), MendingMargin, _camera.PixelRect()));
    }
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto end =
            std::find_if(first + 1, sorted.end(), [&](const Item* next) { return !CanJoin(**first, *next); });
        // A lone item goes through the batch too: a second variant of its shader would cost a hitch to compile.
        if (IsBatchable(**first))
            DrawBatch({first, end});
        else
            Draw(**first, false);
        first = end;
    }
}

void CameraPass::DrawBatch(std::span<const Item* const> items) const {
    static Mesh batch;
    batch.Clear();
    for (const Item* item : items) batch.Append(*item->Geometry.Shape, item->Geometry.ToWorld);
    Item merged = *items.front();
    merged.Geometry = {.Shape = &batch, .MainTexture = merged.Geometry.MainTexture};
    Draw(merged, true);
}

void CameraPass::Draw(const Item& item, bool batched) const {
    if (item.Values->BeforeDraw && !_replacement) {
        item.Values->BeforeDraw(*item.Values, _target);
        Device::SetTarget(_target, _camera.PixelRect());
    }
    Mesh& mesh = *item.Geometry.Shape;
    const ObjectUniforms object{item.Geometry.ToWorld, item.Geometry.BoneRows, item.Geometry.MainTexture};
    for (int pass = 0; pass < item.Code->PassCount(); ++pass) {
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            if (item.SubMesh != AllSubMeshes && item.SubMesh != subMesh) continue;
            Device::Draw({mesh, subMesh, *item.Values, *item.Code, pass, object, batched}, _view);
            ++drawCount;
            trianglesDrawn += static_cast<int64_t>(mesh.Triangles(subMesh).size() / 3);
        }
    }
}

} // namespace Tarvish
