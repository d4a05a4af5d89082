// Lends a camera a picture of its own for the island-map capture and reads what it draws there into a strip of RGB
// bytes. Disposing it gives the camera its former picture back.
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Tarvish {

class Camera;
class RenderTexture;

namespace Render::PersonalMaps {

class BitmapCaptor {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    explicit BitmapCaptor(Camera& camera);
    ~BitmapCaptor() { Dispose(); }
    BitmapCaptor(const BitmapCaptor&) = delete;
    BitmapCaptor& operator=(const BitmapCaptor&) = delete;

    /// Copies the frame that `targetCamera` (or the captor's camera) drew into `bitmap`, rows from the bottom, its
    /// first pixel at (destX, destY) of a bitmap `bitmapWidth` pixels wide.
    void Capture(std::span<std::uint8_t> bitmap, int destX, int destY, int bitmapWidth, int bytesPerPixel,
                 Camera* targetCamera = nullptr) const;
    /// Takes the picture back from whatever gave the camera another one since (a resized screen does), and
    /// remembers that one to give back on disposing.
    void HoldCamera();
    void Dispose();

    const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }

private:
    /// A picture of the camera's former depth.
    std::shared_ptr<RenderTexture> CreateTexture(int width, int height) const;
    static void SetBitmapPixel(const std::uint8_t* rgba, std::span<std::uint8_t> bitmap, std::size_t index,
                               int bytesPerPixel);

    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _prevRenderTexture;
    std::shared_ptr<RenderTexture> _texture;
    bool _disposed = false;
};

} // namespace Render::PersonalMaps

} // namespace Tarvish
