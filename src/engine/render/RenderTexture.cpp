/*
 * Gives a texture framebuffers, so that it can be drawn into and then sampled like any other.
 * Storage is made lazily: the first Bind reaches Refresh, which calls CreateFramebuffers. Drawing
 * sets _drawnSinceSampled, and the next Bind uses it to bring the texture up to date, copying a
 * multisampled picture into it and having its mip levels made again. Temporary lends out textures
 * from a shared pool, and TrimPool ages the ones that have come back.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace Tarvish {
namespace {

// TrimPool frees a texture once its count passes this, so on the 121st call in a row that finds it
// free.
constexpr int FramesKeptInPool = 120;

struct PooledTexture {
    std::shared_ptr<RenderTexture> Texture;
    int IdleFrames = 0;

    // The pool's own pointer is then the last one, so a holder gives a texture back simply by
    // dropping it.
    bool IsFree() const { return Texture.use_count() == 1; }
};

std::vector<PooledTexture>& Pool() {
    static std::vector<PooledTexture> pool;
    return pool;
}

/// Puts back the framebuffers of the draw in whose middle a texture had to be set up.
class KeptFramebuffers {
public:
    // Drawing and reading have separate bindings, and binding GL_FRAMEBUFFER replaces both, so
    // both are remembered.
    KeptFramebuffers() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_read);
    }
    ~KeptFramebuffers() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _draw);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _read);
    }

private:
    GLint _draw = 0;
    GLint _read = 0;
};

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER. Zero samples gives plain storage,
// which is what may stand beside a texture in one framebuffer.
void AttachBuffer(GpuHandle& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    buffer.Ensure();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void ClearToTransparent() {
    constexpr GLfloat Transparent[4] = {};
    GLboolean mask[4];
    // The colour mask limits clears as well as draws, so it is opened for this one and then put
    // back as the caller had it.
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(true, true, true, true);
    glClearBufferfv(GL_COLOR, 0, Transparent);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, Depth depth) {
    for (PooledTexture& pooled : Pool()) {
        RenderTexture& texture = *pooled.Texture;
        if (pooled.IsFree() && texture.Width() == width && texture.Height() == height && texture._depth == depth) {
            pooled.IdleFrames = 0;
            // The last holder may have changed the sampling; the pixels are left as they were.
            texture.Sampling = {};
            return pooled.Texture;
        }
    }
    return Pool().emplace_back(PooledTexture{std::make_shared<RenderTexture>(width, height, depth)}).Texture;
}

void RenderTexture::TrimPool() {
    for (PooledTexture& pooled : Pool()) pooled.IdleFrames = pooled.IsFree() ? pooled.IdleFrames + 1 : 0;
    std::erase_if(Pool(), [](const PooledTexture& pooled) { return pooled.IdleFrames > FramesKeptInPool; });
}

RenderTexture::RenderTexture(int width, int height, Depth depth, int samples)
    : Texture(std::max(width, 1), std::max(height, 1)), _depth(depth), _samples(std::max(samples, 1)) {}

RenderTexture::RenderTexture(std::shared_ptr<RenderTexture> depthOf)
    : RenderTexture(depthOf->Width(), depthOf->Height()) {
    _depthOf = std::move(depthOf);
}

void RenderTexture::BindForDrawing() {
    if (_framebuffer.Ensure()) Bind();
    // Set after Bind, whose Refresh would clear it again and leave the coming draw uncopied.
    _drawnSinceSampled = true;
    MarkChanged();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (_samples > 1 ? _multisampleFramebuffer : _framebuffer).Name());
}

void RenderTexture::BindForReading() {
    // Refreshes the texture first, so that samples drawn since are already in the framebuffer read
    // here.
    Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
}

void RenderTexture::SwapPixels(RenderTexture& other) {
    // Both need their storage and framebuffers before the textures change hands.
    Bind();
    other.Bind();
    SwapStorage(other);
    for (RenderTexture* texture : {this, &other}) {
        texture->BindForDrawing();
        // The framebuffers stay with their owners and still point at the textures they had, so
        // each is given its new one. The draw binding is left on `other`.
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GlName(), 0);
    }
}

bool RenderTexture::Refresh(bool isNew) {
    if (isNew) CreateFramebuffers();
    if (_drawnSinceSampled && _samples > 1) {
        // A texture may be sampled while another target is being drawn into, so that target's
        // bindings must survive the copy.
        const KeptFramebuffers kept;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The flag is cleared whether or not the texture is new. True tells Texture::Bind to make the
    // mip levels again.
    return std::exchange(_drawnSinceSampled, false) || isNew;
}

void RenderTexture::CreateFramebuffers() {
    const KeptFramebuffers kept;
    // Bind has already bound this texture; null allocates the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);

    GLint samples = 0;
    if (_samples > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        // Asked for 8 where the device allows 4, it gets 4, while Samples() still says 8.
        samples = std::min(samples, _samples);
        _multisampleFramebuffer.Ensure();
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer.Name());
        AttachBuffer(_multisampleColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, Width(), Height());
    }
    if (_depthOf) {
        _depthOf->Bind(); // which makes its buffers
        // Binding the other texture took over GL_TEXTURE_2D, and Bind goes on to work on whatever
        // is bound there.
        glBindTexture(GL_TEXTURE_2D, GlName());
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _depthOf->_depthBuffer.Name());
    } else if (HasDepth()) {
        // Goes to the multisampled framebuffer when there is one, with the same sample count as
        // its colour, since the attachments of a framebuffer must agree.
        AttachBuffer(_depthBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Width(), Height());
    }
    ClearToTransparent();
    // With several samples the clear reached only the multisampled buffer; this makes Refresh copy
    // it into the texture.
    _drawnSinceSampled = true;
}

} // namespace Tarvish
