#include "ui/framework/preview/UIModelRender.h"

#include "app/platform/Platform.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/RibbonRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(UIModelRender);

namespace {

/// How much of the view's height the model's longest side takes up.
constexpr float ViewFill = 0.8f;
constexpr float CameraDistance = 400;
constexpr float ZoomStep = 5;
constexpr float PanLimit = 5;
constexpr float NearestPanSpeed = 0.007f;
constexpr float FarthestPanSpeed = 0.035f;
constexpr int FineSamples = 4;
/// The widest or tallest picture drawn in its widget's shape; a widget beyond it shows the picture stretched.
constexpr float MostStretched = 8;

/// What the renderer draws, as closely as is known. A skinned figure's own box, for culling, is a loose cube about its
/// root bone that holds any pose it may take, and framed by that the figure would stand small in the picture: its
/// mesh's box as it was bound is the figure's.
Bounds DrawnBounds(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        const std::shared_ptr<Mesh>& mesh = skinned->GetMesh();
        if (mesh && mesh->IsSkinned()) return mesh->LocalBounds().Transformed(skinned->GetNode()->LocalToWorld());
    }
    return renderer.WorldBounds();
}

/// Switches off the effects that are meant for the world.
std::optional<Bounds> FindLargestBounds(const Node& model) {
    std::optional<Bounds> largest;
    float largestSize = 0;
    for (Renderer* renderer : model.GetAllInChildren<Renderer>()) {
        if (dynamic_cast<ParticleSystem*>(renderer) || dynamic_cast<RibbonRenderer*>(renderer))
            renderer->SetEnabled(false);
        if (!renderer->IsEnabled()) continue;

        const Bounds bounds = DrawnBounds(*renderer);
        if (const float size = glm::length(bounds.Size()); size > largestSize) {
            largest = bounds;
            largestSize = size;
        }
    }
    return largest;
}

} // namespace

void UIModelRender::OnAwake() {
    _camera = GetNode()->GetInChildren<Camera>();
}

void UIModelRender::OnEnable() {
    _zoom = DefaultZoom;
    MakeTexture();
}

void UIModelRender::OnDisable() {
    _zoom = DefaultZoom;
    _aspect = 1;
    _fine = false;
    if (_camera) {
        _camera->Target = nullptr;
        ApplyZoom();
    }
    _texture = _staticTexture = nullptr;
    SetModelObject(nullptr);
}

void UIModelRender::UseFineTexture() {
    _fine = true;
    MakeTexture();
}

void UIModelRender::SetShape(Vector2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    const float aspect = std::clamp(size.x / size.y, 1 / MostStretched, MostStretched);
    if (aspect == _aspect && _texture) return;
    _aspect = aspect;
    MakeTexture();
}

void UIModelRender::MakeTexture() {
    // As many pixels as the square of the platform's side, in the picture's shape: a preview costs the same to draw
    // whatever its widget's shape.
    const float side = static_cast<float>(Platform::Instance().DefaultRenderTargetSize() * (_fine ? 2 : 1));
    const int width = std::max(1, static_cast<int>(std::lround(side * std::sqrt(_aspect))));
    const int height = std::max(1, static_cast<int>(std::lround(side / std::sqrt(_aspect))));
    if (_fine)
        _texture = std::make_shared<RenderTexture>(width, height, RenderTexture::Depth::DepthAndStencil, FineSamples);
    else
        _texture = RenderTexture::Temporary(width, height, RenderTexture::Depth::DepthAndStencil);
    _camera->Target = _texture;
    ApplyZoom();
}

void UIModelRender::ApplyZoom() {
    // The camera's size is half the view's height: a tall picture needs more of it to hold the square's width.
    _camera->OrthographicSize = _zoom * std::max(1.f, 1 / _aspect);
}

void UIModelRender::SetModelObject(Node* model) {
    if (const Ref<Node> previous = std::exchange(_modelObject, nullptr)) {
        // It lasts until the frame ends, and must not be in the next model's first picture.
        previous->SetActive(false);
        previous->Destroy();
    }
    if (!model) return;

    _modelObject = Node::Create("TargetModel", GetNode());
    model->SetParent(_modelObject);
    model->SetLocalPosition({});
    _modelObject->SetLayerRecursively(GetNode()->Layer);
}

void UIModelRender::SetModel(Node* model, float cameraAngle, float modelScale, std::optional<Bounds> bounds,
                             float yPivot) {
    SetModelObject(model);
    if (!model) return;

    if (!bounds) bounds = FindLargestBounds(*model);
    const bool hasSize = bounds && bounds->Size() != Vector3(0);
    const Vector3 size = hasSize ? bounds->Size() : Vector3(_zoom);
    const float fitted = 2 * _zoom * ViewFill;
    const float scale = fitted / std::max({size.x, size.y, size.z}) * modelScale;
    _modelObject->SetLocalScale(Vector3(scale));

    const Quaternion rotation = FromEuler({cameraAngle, CameraRotation, 0});
    const float height = std::lerp(fitted / 2, size.y * scale - fitted / 2, std::clamp(yPivot, 0.f, 1.f));
    _camera->GetNode()->SetLocalRotation(rotation);
    _camera->GetNode()->SetLocalPosition(Vector3(0, height, 0) - rotation * Axis::Forward * CameraDistance);
}

void UIModelRender::FillTexture(UITexture& widget) const {
    widget.SetMainTexture(_texture);
}

void UIModelRender::FillStaticTexture(UITexture& widget) {
    widget.SetMainTexture(nullptr);
    StartRoutine(CoFillStaticTexture(&widget));
}

Routine UIModelRender::CoFillStaticTexture(Ref<UITexture> widget) {
    co_await EndOfFrame();
    if (!_staticTexture) _staticTexture = RenderTexture::Temporary(_texture->Width(), _texture->Height());
    Graphics::Blit(*_texture, _staticTexture.get());
    if (widget) widget->SetMainTexture(_staticTexture);
}

void UIModelRender::Zoom(float zoomDelta) {
    if (!_modelObject) return;
    _zoom = std::clamp(_zoom - ZoomStep * zoomDelta, MinZoomSize, MaxZoomSize);
    ApplyZoom();
    SetModelPosition(_modelObject->LocalPosition());
}

void UIModelRender::Panning(Vector2 gesture) {
    if (!_modelObject) return;
    const float distance = InverseLerp(MinZoomSize, MaxZoomSize, _zoom);
    const float speed = std::lerp(NearestPanSpeed, FarthestPanSpeed, distance);
    const Vector3 move = FromEuler({0, CameraRotation, 0}) * Vector3(gesture.x, 0, gesture.y) * speed;
    SetModelPosition(_modelObject->LocalPosition() + move);
}

void UIModelRender::SetModelPosition(Vector3 position) {
    _modelObject->SetLocalPosition(
        glm::clamp(position, Vector3(-PanLimit, 0, -PanLimit), Vector3(PanLimit, 0, PanLimit)));
}

} // namespace Tarvish
