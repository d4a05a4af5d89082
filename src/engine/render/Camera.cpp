/*
 * Keeps the enabled cameras in one list, draws them in turn in the frame's render phase, and
 * converts points between world, viewport and screen. `RenderFrame` works on a sorted copy of the
 * list, lets `CameraLayer` prepare the layered cameras before the first turn, and hands it the
 * turns one by one. Both the drawing matrices and the point conversions rest on `HalfViewAt` and
 * the node's position and rotation, so a change to one of these shifts what is drawn and what is
 * picked together.
 */
#include "engine/render/Camera.h"

#include "engine/render/CameraLayer.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <optional>

namespace Tarvish {
namespace {

std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>; // The scene may be torn down after this file's statics.
    return *cameras;
}

bool keepingStill = false;

Callback<bool()>& ScreenCovered() {
    static auto* covered = new Callback<bool()>;
    return *covered;
}

// A viewport of half the screen, or a clear of depth alone, leaves old pixels standing, so such a
// camera does not count.
bool PaintsWholeScreen(const Camera* camera) {
    return camera->PaintsScreenInItsTurn ||
           (!camera->Target && camera->Clear == CameraClear::Color && camera->Viewport == Rect{0, 0, 1, 1});
}

/// The order of the first layered camera while the screen is covered, which those before it are under; none is
/// under it otherwise.
std::optional<float> CoveredBelow(const std::vector<Camera*>& cameras) {
    if (!Device::IsOpen() || !ScreenCovered()()) return std::nullopt;
    // The list comes sorted by `Order`, so the first layered camera found has the lowest order of
    // them.
    const auto layered = std::ranges::find_if(cameras, &Camera::Layered);
    if (layered == cameras.end()) return std::nullopt;
    return (*layered)->Order;
}

/// Draws nothing while it lasts, if covered.
class CoveredTurn {
public:
    explicit CoveredTurn(bool covered) : _covered(covered) {
        if (_covered) Device::SetSuspended(true);
    }
    ~CoveredTurn() {
        if (_covered) Device::SetSuspended(false);
    }
    // A copy's destructor would switch drawing on again while the turn still lasts.
    CoveredTurn(const CoveredTurn&) = delete;
    CoveredTurn& operator=(const CoveredTurn&) = delete;

private:
    bool _covered;
};

void RenderFrame() {
    const std::vector<Camera*> cameras = Camera::All();
    const std::optional<float> coveredBelow = CoveredBelow(cameras);
    // A camera under the cover would have cleared the screen.
    if (coveredBelow || std::ranges::none_of(cameras, PaintsWholeScreen)) Graphics::Clear(nullptr, Colors::Black);
    CameraLayer::BeginFrame(cameras);
    LayerMask drawn{0};
    for (const Camera* camera : cameras) drawn = drawn | camera->Mask;
    CameraPass::BeginFrame(drawn);
    // The list is a copy, so a camera enabled during the loop waits for the next frame. The check
    // compares addresses alone and does not read the camera.
    for (Camera* camera : cameras) {
        // An earlier one's hooks may have ended it.
        if (std::ranges::count(Enabled(), camera) == 0) continue;
        // With the first layered camera at order 10, those at 0 and 5 draw nothing, while others
        // at 10 or above do.
        const CoveredTurn turn(coveredBelow && camera->Order < *coveredBelow);
        CameraLayer::RenderInTurn(*camera);
    }
    CameraLayer::EndFrame();
    CameraPass::PublishVisibility();
    RenderTexture::TrimPool();
}

// Exists for its initialiser, which adds the frame hook as the program's statics are set up.
const bool hooked = [] {
    Frame::On(Frame::Phase::Render).Add(Forever(), &RenderFrame);
    return true;
}();

} // namespace

DEFINE_COMPONENT(Camera, Orthographic, FieldOfView, OrthographicSize, Near, Far, Order, Mask, Clear, Background,
                 Viewport, SortsAlongView, Layered);

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Enabled();
    // Stable, so cameras of equal order draw in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Order);
    return cameras;
}

void Camera::SetScreenCovered(Callback<bool()> covered) {
    ScreenCovered() = std::move(covered);
}

Camera* Camera::ForLayer(int layer) {
    for (Camera* camera : All()) {
        if (camera->Mask.Contains(layer)) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
    _still.reset();
}

void Camera::SetKeepingStill(bool keeping) {
    // Only the step from on to off gets past here, to drop the kept pictures.
    if (std::exchange(keepingStill, keeping) == keeping || keeping) return;
    for (Camera* camera : Enabled()) camera->_still.reset();
}

bool Camera::IsKeepingStill() {
    return keepingStill;
}

Vector2 Camera::TargetSize() const {
    return Target ? Vector2(Target->Width(), Target->Height()) : Vector2(Screen::Width(), Screen::Height());
}

// A viewport of {0.5, 0, 0.5, 1} on a 1920 by 1080 target spans x from 960 to 1920.
Rect Camera::PixelRect() const {
    return Rect::FromCorners(Viewport.Min() * TargetSize(), Viewport.Max() * TargetSize());
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle counts as square, which keeps a zero out of the projection's divisions.
    return pixels.Width > 0 && pixels.Height > 0 ? pixels.Width / pixels.Height : 1;
}

Matrix4 Camera::CameraToWorld() const {
    return ComposeTransform(GetNode()->Position(), GetNode()->Rotation(), Vector3(1));
}

Matrix4 Camera::View() const {
    // The inverse of `CameraToWorld`: the point is moved by the negated position first, then
    // turned back. The conjugate is the inverse only of a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Matrix4 Camera::Projection() const {
    if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far);
    const Vector2 half = HalfViewAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

// Half the width and height seen at a depth. For 60 degrees at depth 10 the half height is 10 *
// tan(30°), about 5.77; an orthographic view ignores the depth.
Vector2 Camera::HalfViewAt(float depth) const {
    return Vector2(Aspect(), 1) * (Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) / 2));
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 local = glm::conjugate(GetNode()->Rotation()) * (world - GetNode()->Position());
    const Vector2 half = HalfViewAt(local.z);
    // At a perspective camera's own depth the view has no extent, so the centre is returned
    // instead of dividing by zero. Behind it the half view is negative and x and y come out
    // mirrored; the negative z tells.
    return {half.y == 0 ? Vector2(0.5f) : Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 viewport = WorldToViewport(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    // Undoes `WorldToViewport`: 0 to 1 becomes -1 to 1, scaled by the half view at the depth given
    // in z.
    const Vector3 local((Vector2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z), viewport.z);
    return GetNode()->Position() + GetNode()->Rotation() * local;
}

Vector3 Camera::ScreenToViewport(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {(Vector2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.f), screen.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

Ray Camera::ScreenToRay(Vector2 screen) const {
    const Vector3 viewport = ScreenToViewport({screen, Near});
    // Sideways travel per unit of depth: zero at the centre of the view, about 0.577 upwards at
    // the top edge for 60 degrees. Orthographic rays all run parallel.
    const Vector2 slope = Orthographic ? Vector2(0) : (Vector2(viewport) * 2.f - 1.f) * HalfViewAt(1);
    return {ViewportToWorld(viewport), GetNode()->Rotation() * glm::normalize(Vector3(slope, 1))};
}

float Camera::PixelSizeAt(Vector3 world) const {
    // An orthographic size of 5 over 1000 pixels gives 2 * 5 / 1000 = 0.01 units a pixel.
    return 2 * HalfViewAt(WorldToViewport(world).z).y / std::max(PixelRect().Height, 1.f);
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings base alone, so events, `ImageFilter` and `PaintsScreenInItsTurn` stay
    // this camera's own, while the target texture is shared.
    static_cast<CameraSettings&>(*this) = other;
    GetNode()->SetPosition(other.GetNode()->Position());
    GetNode()->SetRotation(other.GetNode()->Rotation());
}

void Camera::Render() {
    BeforeRender.Raise();
    {
        const PassTimer::Scope timed(PassTimer::IsEnabled() ? "camera " + GetNode()->Name : std::string(), true);
        CameraPass(*this, nullptr).Run();
    }
    // Raised before the filter takes its copy, so what these hooks draw into the target is
    // filtered too.
    AfterRender.Raise();
    if (ImageFilter) ApplyImageFilter();
}

void Camera::RenderWith(Shader& replacement) {
    CameraPass(*this, &replacement).Run();
}

// The filter reads from a copy because it may draw into the target itself. The copy spans the
// whole target, even where the viewport is smaller.
void Camera::ApplyImageFilter() {
    const glm::ivec2 size = TargetSize();
    const std::shared_ptr<RenderTexture> picture = RenderTexture::Temporary(size.x, size.y);
    if (Target)
        Graphics::Blit(*Target, picture.get());
    else
        Graphics::CopyScreen(*picture);
    ImageFilter(*picture, Target.get());
}

} // namespace Tarvish
