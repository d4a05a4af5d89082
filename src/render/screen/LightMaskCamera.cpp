#include "render/screen/LightMaskCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "render/camera/MainCamera.h"

namespace Tarvish {

DEFINE_COMPONENT(LightMaskCamera, _camera, _downscale);

std::shared_ptr<RenderTexture> LightMaskCamera::Draw() {
    Camera& camera = *_camera;
    const LayerMask mask = camera.Mask;
    const auto isMask = [&](const Renderer* renderer) { return mask.Contains(renderer->GetNode()->Layer); };
    if (std::ranges::none_of(Renderer::All(), isMask)) return nullptr;

    camera.CopyFrom(MainCamera::Instance()->GetCamera());
    const glm::ivec2 size = glm::max(glm::ivec2(camera.PixelRect().Size()) / _downscale, 1);
    camera.Mask = mask;
    camera.Background = Colors::Black;
    camera.Target = RenderTexture::Temporary(size.x, size.y);
    camera.Render();
    return std::move(camera.Target);
}

} // namespace Tarvish
