/*
 * Applies colour fringes and then bloom to a camera's picture, in place. The same Apply is reached
 * by two routes, chosen by FiltersToScreen: an image filter that afterwards copies the picture to
 * its target, or the hook after rendering, which works on the camera's target.
 */
#include "render/screen/PostProcessVolume.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "render/screen/CameraBlur.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PostProcessVolume, ChromaticAberration, Bloom, FiltersToScreen, _chromaticAberrationMaterial);

namespace {

constexpr int BrightPass = 0;
constexpr int AddPass = 1;
/// The bright part is blurred this small, which also spreads it.
constexpr int BloomShortSide = 120;
constexpr float BloomSpread = 2.5f;

} // namespace

void PostProcessVolume::OnAwake() {
    CameraHook::OnAwake();
    _bloomMaterial = Material::Create("Hidden/Bloom");
}

void PostProcessVolume::OnEnable() {
    if (FiltersToScreen) GetNode()->GetOrAdd<Camera>()->ImageFilter = {this, &PostProcessVolume::FilterToScreen};
}

void PostProcessVolume::OnDisable() {
    Camera* camera = GetNode()->Get<Camera>();
    // The flag is read again here, so it must keep its value from enabling to disabling for the
    // filter to be removed.
    if (FiltersToScreen && camera) camera->ImageFilter = {};
}

void PostProcessVolume::OnPostRender() {
    const auto& picture = GetNode()->Get<Camera>()->Target;
    if (!FiltersToScreen && picture) Apply(*picture);
}

void PostProcessVolume::FilterToScreen(RenderTexture& picture, RenderTexture* target) {
    Apply(picture);
    Graphics::Blit(picture, target);
}

void PostProcessVolume::Apply(RenderTexture& picture) {
    if (!Graphics::IsAvailable()) return;
    // The fringes come first, so the bloom takes its bright part from the fringed picture.
    if (ChromaticAberration && _chromaticAberrationMaterial) Graphics::Filter(picture, *_chromaticAberrationMaterial);
    if (Bloom.Enabled && Bloom.Intensity > 0) ApplyBloom(picture);
}

void PostProcessVolume::ApplyBloom(RenderTexture& picture) {
    static const std::shared_ptr<Material> blur = Material::Create("Hidden/FastBlur");
    // Fixing the shorter side keeps the glow equally wide relative to the picture at any
    // resolution: 1280 by 960 gives a scale of 0.125 and a bright picture of 160 by 120.
    const float scale =
        static_cast<float>(BloomShortSide) / static_cast<float>(std::min(picture.Width(), picture.Height()));
    const auto bright = RenderTexture::Temporary(std::max(1, static_cast<int>(picture.Width() * scale)),
                                                 std::max(1, static_cast<int>(picture.Height() * scale)));
    _bloomMaterial->SetFloat("_Threshold", Bloom.Threshold);
    _bloomMaterial->SetFloat("_Intensity", Bloom.Intensity);
    Graphics::Blit(picture, bright.get(), *_bloomMaterial, BrightPass);
    // This material is shared by all volumes, so its spread is set before each use.
    blur->SetFloat("_Parameter", BloomSpread);
    CameraBlur::BlurBothWays(*bright, *blur);
    Graphics::Blit(*bright, &picture, *_bloomMaterial, AddPass);
}

} // namespace Tarvish
