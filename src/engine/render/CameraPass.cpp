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
#include "engine/window/Screen.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tarvish {
namespace {

/// Beyond this, moving the vertices costs more than the draw that it saves.
constexpr int MaxBatchableVertices = 128;
/// Beyond this, a draw's triangles are not looked at one by one for the cells that they cover: its area is taken.
constexpr int MaxCoveredTriangles = 4096;

int drawCount = 0;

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

} // namespace

void CameraPass::PublishVisibility() {
    std::vector<Renderer*> changed;
    for (Renderer* renderer : Renderer::All()) {
        const bool seen = std::exchange(renderer->_seenThisFrame, false);
        if (std::exchange(renderer->_visible, seen) != seen) changed.push_back(renderer);
    }
    for (Renderer* renderer : changed) {
        if (renderer->_slot >= 0) renderer->VisibilityChanged.Raise(renderer->_visible);
    }
}

int CameraPass::DrawCount() {
    return drawCount;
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
    if (Gather()) DrawInto(_camera.Target.get());
}

bool CameraPass::Gather() {
    // The hooks may change or disable any renderer, so all of them run before any geometry is taken.
    const std::vector<Renderer*> inView = Cull();
    for (Renderer* renderer : inView) {
        if (renderer->_slot < 0) continue;
        renderer->_seenThisFrame = true;
        renderer->WillRender.Raise(_camera);
    }
    if (!Device::IsOpen()) return false;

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
    DrawAll(chosen);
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
    if (item.Code->ReadsTime()) signature.Add(_view.Time);
}

std::pair<const Renderer*, int> CameraPass::DrawnBy(int index) const {
    return {_sorted[index]->Of, std::get<5>(_sorted[index]->Order)};
}

Rect CameraPass::DrawArea(int index) const {
    const Item& item = *_sorted[index];
    const Rect whole = _camera.PixelRect();
    if (!item.Geometry.BoneRows.empty()) return whole;
    const Bounds& bounds = item.Geometry.Shape->LocalBounds();
    const Matrix4 toClip = _view.ViewProjection * item.Geometry.ToWorld;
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
    for (Renderer* renderer : Renderer::All()) {
        if (_camera.Mask.Contains(renderer->GetNode()->Layer) && frustum.Touches(renderer->WorldBounds()))
            inView.push_back(renderer);
    }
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
    const Renderer::Geometry geometry = renderer.BuildGeometry(_camera);
    if (!geometry.Shape || geometry.Shape->VertexCount() == 0) return;
    const float distance = SortingDistance(renderer);
    for (int slot = 0; slot < std::ssize(renderer._materials); ++slot) {
        Material* material = renderer._materials[slot].get();
        if (!material || !material->GetShader()) continue;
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
        }
    }
}

} // namespace Tarvish
