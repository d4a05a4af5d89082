// The player's own figure in a widget, as a live 3D picture, on which a motion can be played; it keeps a motion that
// moves the body sideways centred in the picture.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace Tarvish {

class PlayerBehavior;
class UILabel;
class UIModelRender;
class UITexture;
class UIWidget;

class PlayerPreviewWidget : public Component {
    COMPONENT(PlayerPreviewWidget, Component)

public:
    static constexpr float DampingRatio = 1.0f;
    static constexpr float Frequency = 6.5f;
    static constexpr float CameraAngle = 35;

    void Set(float scale);
    void SetModelVisibility(bool visible);
    /// At once with a figure; else as soon as there is one.
    void PlayMotion(const std::string& clip);
    void DestoryPreviewModel();
    bool HasModel() const;
    PlayerBehavior* Model() const;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Resize();

    Link<UIWidget> _previewContainer;
    Link<UITexture> _previewTexture;
    Ref<UILabel> _selectCostumeDescription;
    UIModelRender* _uiModelRender = nullptr;
    Ref<PlayerBehavior> _previewModel;
    float _velocity = 0;
    std::string _reservedMotion;
    /// The container's size that the picture was last fitted to.
    std::pair<int, int> _fittedTo{-1, -1};
};

} // namespace Tarvish
