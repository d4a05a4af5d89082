#include "render/screen/BlitScreen.h"

#include "app/platform/Platform.h"
#include "engine/render/CameraLayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Screen.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "render/screen/OutlineScreen.h"

namespace Tarvish {

DEFINE_COMPONENT(BlitScreen);

int BlitScreen::GetSafeAntiAliasingValue() {
    return AntiAliasingValue == 2 || AntiAliasingValue == 4 || AntiAliasingValue == 8 ? AntiAliasingValue : 1;
}

void BlitScreen::OnUpdate() {
    // Whatever the turn copies, it covers the whole screen.
    if (Camera* camera = GetNode()->Get<Camera>()) camera->PaintsScreenInItsTurn = true;
    const bool fits =
        _renderTexture && _renderTexture->Width() == Screen::Width() && _renderTexture->Height() == Screen::Height();
    if (!std::exchange(AntiAliasingChanged, false) && fits) {
        shown = _renderTexture.get();
        return;
    }
    _renderTexture =
        std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), RenderTexture::Depth::DepthAndStencil,
                                        Platform::Instance().UsePCRenderer() ? GetSafeAntiAliasingValue() : 1);
    _renderTexture->Name = "World picture";
    _renderTexture->Sampling.Filter = TextureFilter::Point; // Screen passes read it pixel for pixel.
    MainCamera::Instance()->SetTargetTexture(_renderTexture);
    shown = _renderTexture.get();
}

void BlitScreen::OnPreRender() {
    if (!_renderTexture) return;
    CustomColorCorrectionEffect* grading =
        CustomColorCorrectionEffect::HasInstance() ? CustomColorCorrectionEffect::Instance().Get() : nullptr;
    // The grading lays the interface only within the cells that it says, and may leave some to the interface.
    const bool grades = grading && grading->GradesOntoScreen();
    const std::shared_ptr<RenderTexture> interface = TakeInterface(grades);
    if (grades) {
        grading->GradeOntoScreen(*_renderTexture, interface, interface ? CameraLayer::PictureCover() : nullptr);
    } else if (interface) {
        static const std::shared_ptr<Material> under = Material::Create("Hidden/CopyUnderLayer");
        under->SetTexture("_LayerTex", interface);
        Graphics::Blit(*_renderTexture, nullptr, *under);
        under->SetTexture("_LayerTex", nullptr);
    } else {
        Graphics::Blit(*_renderTexture, nullptr);
    }
}

std::shared_ptr<RenderTexture> BlitScreen::TakeInterface(bool withinCells) const {
    // The outline is drawn over the world after it reaches the screen, so the interface must come after that.
    const auto* outline = GetNode()->Get<OutlineScreen>();
    if (outline && outline->IsDrawing()) return nullptr;
    const Camera* camera = GetNode()->Get<Camera>();
    return camera ? CameraLayer::Take(*camera, withinCells) : nullptr;
}

void BlitScreen::OnDisable() {
    Base::OnDisable();
    if (shown == _renderTexture.get()) shown = nullptr;
    if (Camera* camera = GetNode()->Get<Camera>()) camera->PaintsScreenInItsTurn = false;
}

void BlitScreen::OnDestroy() {
    // By now the camera may have been taken off its node, where asking the main camera would make a new one.
    Camera* camera = MainCamera::HasInstance() ? MainCamera::Instance()->GetNode()->Get<Camera>() : nullptr;
    if (camera) camera->Target = nullptr;
}

} // namespace Tarvish
