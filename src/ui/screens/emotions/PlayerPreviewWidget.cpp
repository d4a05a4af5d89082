/*
 * Builds a preview copy of the local player, renders it into a texture and keeps it centred. Set
 * makes the model and its render once; a motion asked for before that waits in _reservedMotion and
 * plays at the end of Set. OnLateUpdate then shifts the model's holder sideways against the
 * pelvis's movement. Disabling the widget lets go of the model, the render and the waiting motion,
 * so Set must be called again afterwards.
 */
#include "ui/screens/emotions/PlayerPreviewWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "core/maths/Curves.h"
#include "engine/base/Time.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(PlayerPreviewWidget, _previewContainer, _previewTexture, _selectCostumeDescription);

namespace {
constexpr float FacingYaw = 180;
constexpr float TextureAspect = 1.4f;
} // namespace

void PlayerPreviewWidget::Set(float scale) {
    // A second call changes nothing while a model exists, not even the scale. The two returns
    // below leave the widget as it was, so a later call can try again.
    if (_previewModel) return;
    const PlayerBehavior* self = PlayerBehavior::LocalPlayer();
    if (!self) return;
    PlayerBehavior* model = PlayerManager::MakePreview(self->IsMale(), &self->Display, FacingYaw, true);
    if (!model) return;
    _previewModel = model;
    _uiModelRender = UIModelRenderBuilder::Make();
    _uiModelRender->SetModel(model->GetNode(), CameraAngle, scale, std::nullopt, 0);
    model->UpdateBodyScale();
    Resize();
    if (!_reservedMotion.empty()) PlayMotion(std::exchange(_reservedMotion, {}));
}

bool PlayerPreviewWidget::HasModel() const {
    return static_cast<bool>(_previewModel);
}

PlayerBehavior* PlayerPreviewWidget::Model() const {
    return _previewModel.Get();
}

void PlayerPreviewWidget::SetModelVisibility(bool visible) {
    _previewTexture->GetNode()->SetActive(visible);
    if (_selectCostumeDescription) _selectCostumeDescription->GetNode()->SetActive(!visible);
}

void PlayerPreviewWidget::PlayMotion(const std::string& clip) {
    if (!_previewModel) {
        _reservedMotion = clip;
        return;
    }
    _previewModel->PlayMotionsForcely(1, {clip});
}

void PlayerPreviewWidget::OnStart() {
    // A new size of the window, or a turned phone, gives the container another shape: the picture follows it.
    _previewContainer->AddOnChange(this, [this] {
        const std::pair size{_previewContainer->Width(), _previewContainer->Height()};
        if (size != _fittedTo) Resize();
    });
}

void PlayerPreviewWidget::Resize() {
    if (!_uiModelRender) return;
    _fittedTo = {_previewContainer->Width(), _previewContainer->Height()};
    const int height = _previewContainer->Height();
    // The width is capped at 1.4 times the height: a 900 by 500 container gives 700 by 500, while
    // a 600 by 500 one is filled whole.
    const int width = std::min(_previewContainer->Width(), static_cast<int>(height * TextureAspect));
    _previewTexture->SetDimensions(width, height);
    // Drawn in the widget's shape, or the figure would stand stretched to it.
    _uiModelRender->SetShape(_previewTexture->LocalSize());
    _uiModelRender->FillTexture(*_previewTexture);
}

void PlayerPreviewWidget::OnLateUpdate() {
    if (!_uiModelRender || !_previewModel) return;
    Node* holder = _uiModelRender->ModelTransform();
    Node* pelvis = _previewModel->Bip001Transform();
    if (!holder || !pelvis) return;
    // The holder position that brings the pelvis to x 0 in the holder's parent. For an unrotated
    // holder of scale 2 with the pelvis at local x 0.5, the target is -1.
    const float target = -holder->ToLocal(pelvis->Position()).x * holder->LocalScale().x;
    Vector3 position = holder->LocalPosition();
    position.x = Maths::CalculateSpring(position.x, target, _velocity, DampingRatio, Frequency, Time::Delta());
    holder->SetLocalPosition(position);
}

void PlayerPreviewWidget::OnDisable() {
    DestoryPreviewModel();
    _reservedMotion.clear();
}

void PlayerPreviewWidget::DestoryPreviewModel() {
    // The texture is let go before the render that fills it is released. The exchange clears the
    // pointer, so a second call releases nothing.
    _previewTexture->SetMainTexture(nullptr);
    if (_uiModelRender) UIModelRenderBuilder::Release(std::exchange(_uiModelRender, nullptr));
    _previewModel = nullptr;
}

} // namespace Tarvish
