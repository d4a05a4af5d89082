/*
 * Queues requests for screenshots and serves them from one coroutine at the end of a frame. Each
 * request gets its own texture, read from the world's target or from the screen, then optionally
 * filtered, and passed to the request's callback. A request without the interface waits for a
 * later frame while the grading draws straight to the screen, since the world's target is then
 * still ungraded.
 */
#include "render/screen/ScreenCapture.h"

#include "core/text/LocalizeSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CustomColorCorrectionEffect.h"

namespace Tarvish {
namespace {

constexpr float LogoMargin = 20;

// The matrix constructor takes columns, so the transpose turns the three vectors into rows, one
// for each output channel. White through the sepia rows gives a red of 0.393 + 0.769 + 0.189 =
// 1.351. The last row is zero, so the product carries no alpha, and PostProcess reads its canvas
// back as opaque.
Matrix4 FromRows(Vector3 red, Vector3 green, Vector3 blue) {
    return glm::transpose(Matrix4(Vector4(red, 0), Vector4(green, 0), Vector4(blue, 0), Vector4(0)));
}

Image ReadOpaque(RenderTexture& source) {
    Image pixels = Graphics::ReadPixels(source);
    pixels.MakeOpaque();
    return pixels;
}

} // namespace

DEFINE_COMPONENT(ScreenCapture, _tiltEffectMaterial, _toneEffectMaterial, _contrastAdjustmentMaterial, _logoMaterial,
                 _localizeLogos, _toneEnum, _blurAmount);

void ScreenCapture::Capture(CaptureOption option) {
    ScreenCapture& capturer = *Instance();
    capturer._captureQueue.push_back(std::move(option));
    // A running coroutine finds the new request by itself when it next looks at the queue; a
    // second one would compete for the same requests.
    if (!capturer._serving.IsRunning()) capturer._serving = capturer.StartRoutine(capturer.ServeQueue());
}

bool ScreenCapture::IsWaiting() {
    return HasInstance() && !Instance()->_captureQueue.empty();
}

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotToTexture(bool noUI) {
    // Without a main camera, or when it has no target, the screen is read even though noUI was
    // asked for.
    RenderTexture* world = noUI && MainCamera::HasInstance() ? MainCamera::Instance()->TargetTexture().get() : nullptr;
    return std::make_shared<Texture>(world ? ReadOpaque(*world) : Graphics::ReadScreen(),
                                     TextureSampling{.Filter = TextureFilter::Point});
}

Matrix4 ScreenCapture::GetToneMatrix() const {
    constexpr Vector3 Luminance{0.21f, 0.72f, 0.07f};
    switch (_toneEnum) {
    case ToneEnum::Sepia: return FromRows({0.393f, 0.769f, 0.189f}, {0.349f, 0.686f, 0.168f}, {0.272f, 0.534f, 0.131f});
    case ToneEnum::Grayscale: return FromRows(Luminance, Luminance, Luminance);
    default: return Matrix4(1);
    }
}

bool ScreenCapture::WantsTheWorld() const {
    return std::ranges::any_of(_captureQueue, &CaptureOption::NoUI);
}

Routine ScreenCapture::ServeQueue() {
    // What a callback asks for in turn is served with the next frame.
    while (!_captureQueue.empty()) {
        co_await EndOfFrame();
        // A frame drawn with drawing off holds the one before, and the filters and the logo would not land on it.
        if (Graphics::IsSuspended()) continue;
        // The world's picture was graded only on its way to the screen: the next one is graded where it is.
        const bool worldUngraded =
            CustomColorCorrectionEffect::HasInstance() && CustomColorCorrectionEffect::Instance()->GradesOntoScreen();
        // The queue is emptied before the loop, so that requests put back below, or added by a
        // callback through Capture, go into a fresh vector and leave the one being walked
        // untouched.
        for (const CaptureOption& option : std::exchange(_captureQueue, {})) {
            if (option.NoUI && worldUngraded) {
                // Back in the queue, the request also keeps WantsTheWorld true until it is served.
                _captureQueue.push_back(option);
                continue;
            }
            const std::shared_ptr<Texture> picture = CaptureScreenshotToTexture(option.NoUI);
            // ApplyFilter governs the logo as well as the effects.
            if (ApplyFilter && (option.Effect != EffectEnum::None || option.Logo)) PostProcess(*picture, option);
            option.OnResult(picture);
        }
    }
}

void ScreenCapture::PostProcess(Texture& picture, const CaptureOption& option) const {
    const auto canvas = RenderTexture::Temporary(picture.Width(), picture.Height());
    Graphics::Blit(picture, canvas.get());
    if (HasFlag(option.Effect, EffectEnum::Contrast) && _contrastAdjustmentMaterial)
        Graphics::Filter(*canvas, *_contrastAdjustmentMaterial);
    if (HasFlag(option.Effect, EffectEnum::Tone) && _toneEffectMaterial) {
        _toneEffectMaterial->SetMatrix("_ToneMatrix", GetToneMatrix());
        Graphics::Filter(*canvas, *_toneEffectMaterial);
    }
    if (HasFlag(option.Effect, EffectEnum::Tilt) && _tiltEffectMaterial) {
        _tiltEffectMaterial->SetFloat("_BlurAmount", _blurAmount);
        Graphics::Filter(*canvas, *_tiltEffectMaterial);
    }
    if (option.Logo) DrawLogo(*canvas);
    // The result goes back into the texture that was passed in, which is the one the callback
    // receives.
    picture.SetPixels(ReadOpaque(*canvas));
}

const ScreenCapture::LocalizeLogo* ScreenCapture::FindLogo() const {
    const LocalizeLogo* fallback = nullptr;
    for (const LocalizeLogo& logo : _localizeLogos) {
        if (logo.Locale == LocalizeSystem::Locale()) return &logo;
        // An entry without a locale serves for the languages that have none of their own. The
        // search goes on past it, since an exact match may follow; of several such entries the
        // last one counts.
        if (logo.Locale.empty()) fallback = &logo;
    }
    return fallback;
}

void ScreenCapture::DrawLogo(RenderTexture& canvas) const {
    const LocalizeLogo* logo = FindLogo();
    if (!logo || !logo->Texture || !_logoMaterial) return;
    // A width or height below 1 means the texture's own, and each is decided separately.
    const Vector2 size(logo->Width < 1 ? logo->Texture->Width() : logo->Width,
                       logo->Height < 1 ? logo->Texture->Height() : logo->Height);
    const Vector2 whole(canvas.Width(), canvas.Height());
    _logoMaterial->SetMainTexture(logo->Texture);
    // Dividing by the canvas's size turns pixels into fractions, so the logo keeps its pixel size
    // on any canvas. A logo of 200 by 100 on a canvas of 1000 by 500 spans (0.02, 0.04) to (0.22,
    // 0.24).
    Graphics::DrawQuad(&canvas, *_logoMaterial, 0, Rect::FromCorners(LogoMargin / whole, (LogoMargin + size) / whole));
}

} // namespace Tarvish
