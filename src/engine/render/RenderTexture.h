// A texture that cameras and screen passes draw into.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Tarvish {

class RenderTexture : public Texture {
public:
    enum class Depth { None, DepthAndStencil };

    /// From a pool, with undefined contents. It goes back to the pool when the last holder lets go of it.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height, Depth depth = Depth::None);
    /// Frees the pooled textures that nobody has asked for lately. The frame does this.
    static void TrimPool();

    /// It starts as transparent black. More than one sample smooths edges, as far as the device allows.
    RenderTexture(int width, int height, Depth depth = Depth::None, int samples = 1);
    /// A picture of its own, of the same size, drawn over the depth and stencil of another that has them and one
    /// sample: what is drawn into it is hidden by what was drawn into the other.
    explicit RenderTexture(std::shared_ptr<RenderTexture> depthOf);

    bool HasDepth() const { return _depth != Depth::None || _depthOf; }
    /// Whether it draws over that texture's depth.
    bool SharesDepthOf(const RenderTexture& other) const { return _depthOf.get() == &other; }
    int Samples() const { return _samples; }

    /// For the GL layer.
    void BindForDrawing();
    void BindForReading();
    /// Trades pictures with a texture of the same size without copying them. Both must have one sample.
    void SwapPixels(RenderTexture& other);

protected:
    bool Refresh(bool isNew) override;

private:
    void CreateFramebuffers();

    Depth _depth;
    int _samples;
    std::shared_ptr<RenderTexture> _depthOf;
    bool _drawnSinceSampled = false;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _depthBuffer{GpuHandle::Kind::Renderbuffer};
    GpuHandle _multisampleFramebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _multisampleColor{GpuHandle::Kind::Renderbuffer};
};

} // namespace Tarvish
