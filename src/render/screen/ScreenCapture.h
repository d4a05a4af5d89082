// Takes screenshots. Requests wait until the frame's picture is complete.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"

#include <deque>
#include <string>

namespace Tarvish {

class Material;
class RenderTexture;
class Texture;

class ScreenCapture : public Singleton<ScreenCapture> {
    COMPONENT(ScreenCapture, Singleton)
public:
    NESTED_FLAGS_ENUM(EffectEnum, None = 0, Contrast = 1, Tone = 2, Tilt = 4);
    NESTED_ENUM(ToneEnum, Normal, Sepia, Grayscale);

    struct CaptureOption {
        bool NoUI = false;
        EffectEnum Effect = EffectEnum::None;
        bool Logo = false;
        /// The picture is opaque, and its pixels can be read.
        Callback<void(std::shared_ptr<Texture>)> OnResult;
    };

    /// Filters and the logo are applied only while this setting is on.
    static inline bool ApplyFilter = false;

    static void Capture(CaptureOption option);
    /// Whether a capture waits for a frame to be drawn.
    static bool IsWaiting();
    /// Whether a capture without the interface is waiting: the world's picture is then graded where it is.
    bool WantsTheWorld() const;
    /// At once, from whatever has been drawn so far, without filters.
    static std::shared_ptr<Texture> CaptureScreenshotToTexture(bool noUI);

    Matrix4 GetToneMatrix() const;

private:
    struct LocalizeLogo {
        /// Empty for the fallback.
        std::string Locale;
        std::shared_ptr<Tarvish::Texture> Texture;
        /// In pixels; below 1, the texture's own.
        int Width = 0;
        int Height = 0;

        FIELDS(Locale, Texture, Width, Height)
    };

    Routine ServeQueue();
    void PostProcess(Texture& picture, const CaptureOption& option) const;
    const LocalizeLogo* FindLogo() const;
    void DrawLogo(RenderTexture& canvas) const;

    std::shared_ptr<Material> _tiltEffectMaterial;
    std::shared_ptr<Material> _toneEffectMaterial;
    std::shared_ptr<Material> _contrastAdjustmentMaterial;
    std::shared_ptr<Material> _logoMaterial;
    std::vector<LocalizeLogo> _localizeLogos;
    ToneEnum _toneEnum = ToneEnum::Normal;
    float _blurAmount = 2;

    std::deque<CaptureOption> _captureQueue;
    RoutineHandle _serving;
};

} // namespace Tarvish
