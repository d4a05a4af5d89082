// Draws the renderers in its view, along its node's z axis, to the screen or into a texture.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace Tarvish {

class RenderTexture;
class Shader;
struct StillDraws;

/// What a camera clears before it draws; `Color` clears the depth too.
ENUM(CameraClear, Color, Depth, Nothing);

struct CameraSettings {
    bool Orthographic = false;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// Half the height of an orthographic view.
    float OrthographicSize = 5;
    float Near = 0.3f;
    float Far = 1000;
    /// Cameras draw in ascending order.
    float Order = 0;
    LayerMask Mask;
    CameraClear Clear = CameraClear::Color;
    Color Background = Colors::Black;
    /// In fractions of the target.
    Rect Viewport{0, 0, 1, 1};
    /// Sorts by depth along the view, as an orthographic camera always does, and not by distance.
    bool SortsAlongView = false;
    /// Null is the screen.
    std::shared_ptr<RenderTexture> Target;
    /// Draws onto the screen through the picture that it shares with the other layered cameras (`CameraLayer`), which
    /// is drawn again only when what they show has changed: for the interface, over the whole screen.
    bool Layered = false;
};

/// Screen points are pixels of the target from its bottom-left corner, viewport points run from 0 to 1; the z of both
/// is the depth along the view in world units. The node's scale is ignored.
class Camera : public Component, public CameraSettings {
    COMPONENT(Camera, Component)
public:
    /// The enabled cameras of active nodes, in the order in which they draw.
    static std::vector<Camera*> All();
    /// The first of them that sees a layer, or null.
    static Camera* ForLayer(int layer);
    /// Asked as each frame is drawn: while it answers true, the layered cameras cover the whole screen with something
    /// opaque, such as a loading card, and the cameras that draw before them cull as ever but draw nothing, since none
    /// of it could be seen. One at a time; it lapses with its owner.
    static void SetScreenCovered(Callback<bool()> covered);

    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 CameraToWorld() const;
    Matrix4 View() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vector2 screen) const;
    /// The world units that one pixel covers at a point's depth.
    float PixelSizeAt(Vector3 world) const;

    /// Takes over all settings of another camera, and its position and rotation.
    void CopyFrom(const Camera& other);
    /// While on, a camera that draws into a picture with a depth of its own keeps the picture of its opaque draws, and
    /// draws again only where the draws that changed since lie: for a world at rest, where the figures' breath is all
    /// that moves among them. Building the kept picture costs a frame a copy more, so it is on only then. Off, the kept
    /// pictures go.
    static void SetKeepingStill(bool keeping);
    static bool IsKeepingStill();

    /// Draws now, whether enabled or not.
    void Render();
    /// Draws now with one shader in place of every material's, and without the events and the filter below.
    void RenderWith(Shader& replacement);

    Event<> BeforeRender;
    Event<> AfterRender;
    /// Set by a hook that copies a picture over the whole screen in this camera's turn, as the world's picture is
    /// copied to the screen: the screen then needs no clearing before the frame, which would cost a software
    /// rasteriser a pass over every pixel.
    bool PaintsScreenInItsTurn = false;
    /// When set it is handed a copy of the finished picture, to draw it back into the target (null for the screen).
    Callback<void(RenderTexture& picture, RenderTexture* target)> ImageFilter;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraLayer;
    friend class CameraPass;

    Vector2 TargetSize() const;
    Vector2 HalfViewAt(float depth) const;
    Vector3 ScreenToViewport(Vector3 screen) const;
    void ApplyImageFilter();

    std::shared_ptr<StillDraws> _still;
};

} // namespace Tarvish
