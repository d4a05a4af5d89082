#include "ui/framework/popups/preview/ModelPreviewPopup.h"

#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ModelPreviewPopup, _title, _viewer);

namespace {

constexpr float CameraAngle = 35;
constexpr float ModelRotation = -45;
/// The whole roof shows, with room around it, and the view rests low on the walls.
constexpr float ModelScale = 0.65f;
constexpr float ModelPivot = 0.3f;

} // namespace

void ModelPreviewPopup::ShowArtifact(UIModelViewer& viewer, const Messages::ArtifactPreview& preview) {
    viewer.SetArtifactModel(
        {.Display = &preview.Display,
         .Size = preview.Size,
         .Stories = 0,
         .HasRoof = true,
         .Rotation = preview.Rotation,
         .IsModular = preview.IsModular},
        {.CameraAngle = CameraAngle, .Rotation = ModelRotation, .Scale = ModelScale, .YPivot = ModelPivot});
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

void ModelPreviewPopup::OnHide() {
    TooltipBase::OnHide();
    _viewer->Clear();
    _preview.reset();
}

} // namespace Tarvish
