/*
 * Swaps a camera's target for a fixed-size texture and copies the pixels drawn there into a
 * caller's byte buffer. The constructor takes the camera over, HoldCamera renews that hold before
 * a frame is drawn, Capture reads the frame once it is complete, and Dispose, which the destructor
 * also calls, undoes the swap.
 */
#include "render/capture/BitmapCaptor.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Tarvish::Render::PersonalMaps {

// The former target has to be stored before CreateTexture runs, because the new texture takes its
// depth from it.
BitmapCaptor::BitmapCaptor(Camera& camera) : _camera(&camera), _prevRenderTexture(camera.Target) {
    _texture = CreateTexture(Width, Height);
    camera.Target = _texture;
}

std::shared_ptr<RenderTexture> BitmapCaptor::CreateTexture(int width, int height) const {
    const auto depth = !_prevRenderTexture || _prevRenderTexture->HasDepth() ? RenderTexture::Depth::DepthAndStencil
                                                                             : RenderTexture::Depth::None;
    auto texture = std::make_shared<RenderTexture>(width, height, depth);
    texture->Sampling.Filter = TextureFilter::Point;
    return texture;
}

void BitmapCaptor::Capture(std::span<std::uint8_t> bitmap, int destX, int destY, int bitmapWidth, int bytesPerPixel,
                           Camera* targetCamera) const {
    Camera* source = targetCamera ? targetCamera : _camera.Get();
    if (!source || !source->Target) return;
    const Image pixels = Graphics::ReadPixels(*source->Target);
    const int rows = std::min(Height, pixels.Height());
    const int columns = std::min(Width, pixels.Width());
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* row = pixels.Row(r);
        for (int c = 0; c < columns; ++c) {
            // In a bitmap 1920 wide, with destX 960 and destY 0, the first pixel of row 1 is
            // number 1920 + 960 = 2880. The casts make the products wide before they can overflow
            // an int.
            const auto index =
                static_cast<std::size_t>(bitmapWidth) * destY + destX + static_cast<std::size_t>(r) * bitmapWidth + c;
            SetBitmapPixel(row + static_cast<std::ptrdiff_t>(c) * 4, bitmap, index * bytesPerPixel, bytesPerPixel);
        }
    }
}

void BitmapCaptor::SetBitmapPixel(const std::uint8_t* rgba, std::span<std::uint8_t> bitmap, std::size_t index,
                                  int bytesPerPixel) {
    // A pixel that would run past the end of the buffer is dropped.
    if (index + bytesPerPixel > bitmap.size()) return;
    // At most red, green and blue are copied; with four bytes to a pixel, the fourth keeps what
    // the buffer held.
    std::copy_n(rgba, std::min(bytesPerPixel, 3), bitmap.begin() + static_cast<std::ptrdiff_t>(index));
}

void BitmapCaptor::HoldCamera() {
    // Returning when the texture is already in place keeps the captor from remembering its own
    // texture as the former one.
    if (_disposed || !_camera || _camera->Target == _texture) return;
    _prevRenderTexture = _camera->Target;
    _camera->Target = _texture;
}

void BitmapCaptor::Dispose() {
    if (std::exchange(_disposed, true)) return;
    // A target that someone else has set since is left alone.
    if (_camera && _camera->Target == _texture) _camera->Target = _prevRenderTexture;
    _prevRenderTexture.reset();
    _texture.reset();
}

} // namespace Tarvish::Render::PersonalMaps
