#include "ui/framework/popups/preview/ModelPreviewPopup.h"

#include "logic/input/InputGesture.h"
#include "logic/input/InputSystem.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ModelPreviewPopup, _title, _viewer);

namespace {

constexpr float CameraAngle = 35;
constexpr float ModelRotation = -45;
/// A pinch arrives as the change of the fingers' span in screen heights, and a notch of the wheel as a tenth: a notch
/// is then four of the stage's zoom steps, a tenth of its default view.
constexpr float ZoomStepsPerGesture = 40;

} // namespace

void ModelPreviewPopup::ShowArtifact(UIModelViewer& viewer, const Messages::ArtifactPreview& preview) {
    viewer.SetArtifactModel({.Display = &preview.Display,
                             .Size = preview.Size,
                             .Stories = 0,
                             .HasRoof = true,
                             .Rotation = preview.Rotation,
                             .IsModular = preview.IsModular},
                            // The viewer's own framing leaves room about the structure and over its roof.
                            {.CameraAngle = CameraAngle, .Rotation = ModelRotation});
}

void ModelPreviewPopup::Show(const Messages::ArtifactPreview& preview, const std::string& title) {
    _preview = preview;
    _title->SetText(title);
    TooltipBase::Show();
}

void ModelPreviewPopup::FillData() {
    // The viewer keeps a pointer to the display while it builds: it is the popup's own copy.
    if (_preview) ShowArtifact(*_viewer, *_preview);
}

void ModelPreviewPopup::OnShow() {
    TooltipBase::OnShow();
    InputSystem::Instance()->On(InputCommand::GestureZoom, this, &ModelPreviewPopup::OnZoomGesture);
    InputSystem::Instance()->On(InputCommand::GesturePanning, this, &ModelPreviewPopup::OnPanningGesture);
}

void ModelPreviewPopup::OnZoomGesture(const InputCommandMessage& message) {
    if (UIModelRender* render = _viewer->ModelRender()) render->Zoom(message.GestureVector.z * ZoomStepsPerGesture);
    // Also while the structure is still on its way: the world behind the popup does not zoom.
    InputSystem::Instance()->Gesture->NotifyGestureProcessed();
    InputSystem::Instance()->StopPropagation();
}

void ModelPreviewPopup::OnPanningGesture(const InputCommandMessage& message) {
    if (UIModelRender* render = _viewer->ModelRender()) render->Panning(Vector2(message.GestureVector));
    InputSystem::Instance()->Gesture->NotifyGestureProcessed();
}

void ModelPreviewPopup::OnHide() {
    TooltipBase::OnHide();
    if (InputSystem::HasInstance()) {
        InputSystem::Instance()->Off(InputCommand::GestureZoom, this, &ModelPreviewPopup::OnZoomGesture);
        InputSystem::Instance()->Off(InputCommand::GesturePanning, this, &ModelPreviewPopup::OnPanningGesture);
    }
    _viewer->Clear();
    _preview.reset();
}

} // namespace Tarvish
