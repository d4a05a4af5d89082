#include "render/screen/CameraBlur.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Screen.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// The picture is halved until its short side is no longer than this.
constexpr int LargestWorkingSize = 280;
/// At this short side, a spread of 1 is a third of a texel between two reads.
constexpr float ReferenceSize = 540;
constexpr int BlurPass = 1;

std::shared_ptr<RenderTexture> Halved(Texture& picture) {
    auto half = RenderTexture::Temporary(std::max(1, picture.Width() / 2), std::max(1, picture.Height() / 2));
    Graphics::Blit(picture, half.get());
    return half;
}

int ShortSide(const Texture& picture) {
    return std::min(picture.Width(), picture.Height());
}

} // namespace

DEFINE_COMPONENT(CameraBlur, _spread);

std::shared_ptr<RenderTexture> CameraBlur::Blurred(Texture& picture, float spread) {
    return BlurredFromHalf(Halved(picture), spread);
}

std::shared_ptr<RenderTexture> CameraBlur::BlurredScreen(float spread) {
    // Copied straight at half size: a copy at the screen's own size would be another screenful held for a step.
    auto half = RenderTexture::Temporary(std::max(1, Screen::Width() / 2), std::max(1, Screen::Height() / 2));
    Graphics::CopyScreen(*half);
    return BlurredFromHalf(std::move(half), spread);
}

std::shared_ptr<RenderTexture> CameraBlur::BlurredFromHalf(std::shared_ptr<RenderTexture> small, float spread) {
    static const std::shared_ptr<Material> blur = Material::Create("Hidden/FastBlur");
    while (ShortSide(*small) > LargestWorkingSize) small = Halved(*small);
    blur->SetFloat("_Parameter", spread * static_cast<float>(ShortSide(*small)) / ReferenceSize);
    BlurBothWays(*small, *blur);
    return small;
}

void CameraBlur::BlurBothWays(RenderTexture& picture, Material& blur) {
    for (const Vector4& direction : {Vector4(0, 1, 0, 0), Vector4(1, 0, 0, 0)}) {
        blur.SetVector("_Direction", direction);
        Graphics::Filter(picture, blur, BlurPass);
    }
}

void CameraBlur::OnEnable() {
    GetNode()->GetOrAdd<Camera>()->ImageFilter = {this, &CameraBlur::Filter};
}

void CameraBlur::OnDisable() {
    if (Camera* camera = GetNode()->Get<Camera>()) camera->ImageFilter = {};
}

void CameraBlur::Filter(RenderTexture& picture, RenderTexture* target) {
    if (Graphics::IsAvailable()) Graphics::Blit(*Blurred(picture, _spread), target);
}

} // namespace Tarvish
