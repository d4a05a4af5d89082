// A small stage with its own camera, which draws one model into a texture for the interface to show.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Tarvish {

class Camera;
class RenderTexture;
class UITexture;

/// Take one from the UIModelRenderBuilder. Giving it back destroys its model.
class UIModelRender : public Component {
    COMPONENT(UIModelRender, Component)

public:
    /// Half the side of the square that the model is framed in, in world units: the view holds it whole, whatever the
    /// picture's shape, and reaches further along the picture's longer side.
    static constexpr float DefaultZoom = 200;
    static constexpr float MaxZoomSize = 400;
    static constexpr float MinZoomSize = 80;
    /// The camera's yaw.
    static constexpr float CameraRotation = 50;

    /// Takes the model over, in place of the one before, and scales it to fit the view. Null only empties the stage.
    /// `yPivot` slides the view from the model's feet (0) to its top (1).
    void SetModel(Node* model, float cameraAngle, float modelScale = 1, std::optional<Bounds> bounds = {},
                  float yPivot = 0);
    /// The node that holds the model; null without one.
    Node* ModelTransform() const { return _modelObject; }

    /// For a picture that fills much of the screen: until it is given back, the stage draws into a texture of twice
    /// the side, with smoothed edges. Call it before FillTexture.
    void UseFineTexture();
    /// Draws the picture in this shape, width by height, so that a widget of that shape shows the model in its true
    /// proportions; until then it is square. Its pixels stay as many as the square's.
    void SetShape(Vector2 size);
    /// Has the widget show the live picture.
    void FillTexture(UITexture& widget) const;
    /// Has the widget show the picture as it is at the end of this frame.
    void FillStaticTexture(UITexture& widget);

    void Zoom(float zoomDelta);
    /// Moves the model over the ground, as the camera sees it.
    void Panning(Vector2 gesture);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetModelObject(Node* model);
    void SetModelPosition(Vector3 position);
    void MakeTexture();
    void ApplyZoom();
    Routine CoFillStaticTexture(Ref<UITexture> widget);

    Ref<Node> _modelObject;
    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _texture;
    std::shared_ptr<RenderTexture> _staticTexture;
    float _zoom = DefaultZoom;
    /// Width over height.
    float _aspect = 1;
    bool _fine = false;
};

} // namespace Tarvish
