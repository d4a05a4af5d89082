/*
 * Keeps a second camera in step with the main one and decides for each render where it draws.
 * CameraUpdated drives the copying of the pose, while the camera's own render events choose the
 * target beforehand and report the outcome afterwards. The draw count and the layer flag carry
 * what the first of these events found to the second. The main camera must exist by OnStart.
 */
#include "render/camera/OverlayCamera.h"

#include "core/scene/LayerHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CustomColorCorrectionEffect.h"

namespace Tarvish {
namespace {

constexpr float EffectBeyondNearPlane = 2000;

} // namespace

DEFINE_COMPONENT(OverlayCamera, _currentCamera, _rainyScreenParticle);

int OverlayCamera::Layer() {
    return LayerHelper::OverlayLayer();
}

void OverlayCamera::OnStart() {
    MainCamera::Instance()->CameraUpdated.Add(this, &OverlayCamera::UpdateCamera);
    _currentCamera->BeforeRender.Add(this, &OverlayCamera::ChooseTarget);
    _currentCamera->AfterRender.Add(this, &OverlayCamera::TellWhetherDrawn);
}

void OverlayCamera::ChooseTarget() {
    const CustomColorCorrectionEffect* grading =
        CustomColorCorrectionEffect::HasInstance() ? CustomColorCorrectionEffect::Instance().Get() : nullptr;
    Camera& camera = *_currentCamera;
    // Taken before drawing, so that any difference afterwards means this camera drew something.
    _drawsBefore = CameraPass::DrawCount();
    if (grading && grading->OverlayLayer()) {
        camera.Target = grading->OverlayLayer();
        _drawsIntoLayer = true;
        CameraPass::NoteDrawnAreas();
    } else if (std::exchange(_drawsIntoLayer, false)) {
        camera.Target = MainCamera::Instance()->TargetTexture();
    }
}

void OverlayCamera::TellWhetherDrawn() const {
    if (!_drawsIntoLayer || !CustomColorCorrectionEffect::HasInstance()) return;
    CustomColorCorrectionEffect& grading = *CustomColorCorrectionEffect::Instance();
    grading.OverlayLayerDrawn = CameraPass::DrawCount() != _drawsBefore;
    grading.OverlayLayerDrawnAreas = CameraPass::TakeDrawnAreas();
}

void OverlayCamera::UpdateCamera() {
    Camera& camera = *_currentCamera;
    // The clear mode and mask are this camera's own, so they are saved around the copy, which
    // would bring in the main camera's.
    const CameraClear clear = camera.Clear;
    const LayerMask mask = camera.Mask;
    camera.CopyFrom(MainCamera::Instance()->GetCamera());
    camera.Order += 1;
    camera.Clear = clear;
    camera.Mask = mask;
    // The near plane moves with every refit, so the particles follow it: at a near distance of
    // 1759 they sit at 3759.
    _rainyScreenParticle->GetNode()->SetLocalPosition({0, 0, camera.Near + EffectBeyondNearPlane});
}

void OverlayCamera::SetFullscreenEffect(ScreenParticleEffect effect, float intensity) {
    _rainyScreenParticle->GetNode()->SetActive(effect == ScreenParticleEffect::Rainy);
    // Any other effect just hides the particles and leaves their last intensity in place.
    if (effect == ScreenParticleEffect::Rainy) SetRainyIntensity(intensity);
}

void OverlayCamera::SetRainyIntensity(float intensity) {
    _rainyScreenParticle->StartColor.a = intensity;
}

} // namespace Tarvish
