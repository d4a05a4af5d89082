#include "render/screen/LightMaskCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "render/camera/MainCamera.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(LightMaskCamera, _camera, _downscale);

std::shared_ptr<RenderTexture> LightMaskCamera::Draw(const std::shared_ptr<RenderTexture>& world) {
    Camera& camera = *_camera;
    const LayerMask mask = camera.Mask;
    const auto isMask = [&](const Renderer* renderer) { return mask.Contains(renderer->GetNode()->Layer); };
    if (std::ranges::none_of(Renderer::All(), isMask)) {
        _overWorld = nullptr;
        return nullptr;
    }

    camera.CopyFrom(MainCamera::Instance()->GetCamera());
    camera.Mask = mask;
    camera.Background = Colors::Black;
    // Drawn over the world's depth, a pool of lamplight is hidden by what stands before it: a house in front of a lamp
    // keeps its roof and walls in the dark. A picture of several samples lends its depth to none; then the pools light
    // whatever lies over them, in a smaller picture.
    if (world && world->HasDepth() && world->Samples() == 1) {
        if (!_overWorld || !_overWorld->SharesDepthOf(*world)) {
            _overWorld = std::make_shared<RenderTexture>(world);
            _overWorld->Name = "Light masks";
        }
        Graphics::Clear(_overWorld.get(), Colors::Black, false);
        camera.Clear = CameraClear::Nothing;
        camera.Target = _overWorld;
    } else {
        const glm::ivec2 size = glm::max(glm::ivec2(camera.PixelRect().Size()) / _downscale, 1);
        camera.Clear = CameraClear::Color;
        camera.Target = RenderTexture::Temporary(size.x, size.y);
    }
    camera.Render();
    return std::exchange(camera.Target, nullptr);
}

void LightMaskCamera::LetGo() {
    _overWorld = nullptr;
}

} // namespace Tarvish
