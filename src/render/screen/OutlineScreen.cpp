/*
 * Runs a coroutine that widens three radii in the outline material, and while it runs draws the
 * outline before the camera renders. Each such frame goes through three steps: the chosen layer is
 * drawn in one colour pass into a texture, a half-size copy of that is blurred, and the outline
 * material combines the two onto the screen. The coroutine and the drawing share only that
 * material and the running state of _circle.
 */
#include "render/screen/OutlineScreen.h"

#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/window/Screen.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CameraBlur.h"

namespace Tarvish {

DEFINE_COMPONENT(OutlineScreen, _outlineColor1, _outlineColor2, _outlineStrength, _outlineSize, _outlineIteration,
                 _outlineLayer, _fadeIn, _nextColor, _fadeOut, _duration, _speed);

void OutlineScreen::OnAwake() {
    Base::OnAwake();
    _outlineMaterial = Material::Create("Hidden/OutlineScreen");
    _blurMaterial = Material::Create("Hidden/FastBlur");
    _colorizeShader = Shader::Require("Hidden/OutlineColorize");
}

void OutlineScreen::BeginCircleEffect(Vector2 screenPosition) {
    // Pixels become viewport units here: (960, 270) on a screen of 1920 by 1080 gives (0.5, 0.25).
    _circle.Start(this, SpreadCircle(screenPosition / Vector2(Screen::Width(), Screen::Height())));
}

Routine OutlineScreen::SpreadCircle(Vector2 center) {
    _outlineMaterial->SetVector("_CircleCenter", Vector4(center, 0, 0));
    for (float offset = 0;; offset += Time::Delta() * _speed) {
        _outlineMaterial->SetFloat("_FadeInRadius", _fadeIn + offset);
        _outlineMaterial->SetFloat("_ColorRadius", _nextColor + offset);
        _outlineMaterial->SetFloat("_FadeOutRadius", _fadeOut + offset);
        co_await NextFrame();
        // The last radius ends the effect. With the default fields it starts at -1 and grows by 2
        // a second, so it reaches the limit of 2 at an offset of 3, after about 1.5 seconds. With
        // a speed of 0 the offset would never grow and the loop would not end.
        if (_fadeOut + offset >= _duration) break;
    }
}

void OutlineScreen::OnPreRender() {
    if (!_circle.IsRunning()) return;
    const auto silhouettes = DrawSilhouettes();
    const auto blurred = RenderTexture::Temporary(silhouettes->Width() / 2, silhouettes->Height() / 2);
    Blur(*silhouettes, *blurred, 1);
    _outlineMaterial->SetColor("_OutlineCol1", _outlineColor1);
    _outlineMaterial->SetColor("_OutlineCol2", _outlineColor2);
    _outlineMaterial->SetFloat("_OutlineStrength", _outlineStrength);
    _outlineMaterial->SetTexture("_BlurTex", blurred);
    Graphics::Blit(*silhouettes, nullptr, *_outlineMaterial);
    // The picture is temporary, so the material must not go on referring to it after the draw.
    _outlineMaterial->SetTexture("_BlurTex", nullptr);
}

// Into a texture of their own, so that the world's picture is still there for a screenshot.
std::shared_ptr<RenderTexture> OutlineScreen::DrawSilhouettes() const {
    Camera& camera = MainCamera::Instance()->GetCamera();
    CameraSettings& settings = camera;
    const CameraSettings usual = settings;
    settings.Mask = _outlineLayer;
    settings.Clear = CameraClear::Color;
    settings.Background = Colors::Clear;
    settings.Target = RenderTexture::Temporary(Screen::Width(), Screen::Height());
    camera.RenderWith(*_colorizeShader);
    // Puts the camera's own settings back and hands out the target from the borrowed ones in a
    // single step. Without the restoring, the main camera would go on drawing only the outlined
    // layer.
    return std::exchange(settings, usual).Target;
}

void OutlineScreen::Blur(RenderTexture& input, RenderTexture& output, int downSample) const {
    constexpr int DownSample = 0;
    Graphics::Blit(input, &output, *_blurMaterial, DownSample);
    for (int i = 0; i < _outlineIteration; ++i) {
        // The size is halved for each halving of the picture, then grows by one a round: size 1 at
        // downSample 1 gives 0.5, 1.5, 2.5.
        const float spread = static_cast<float>(i) + std::ldexp(_outlineSize, -downSample);
        _blurMaterial->SetVector("_Parameter", Vector4(spread, -spread, 0, 0));
        CameraBlur::BlurBothWays(output, *_blurMaterial);
    }
}

} // namespace Tarvish
