/*
 * Draws and clears on a render target, or on the screen where the target is null, without a
 * camera. The blits and DrawQuad meet in DrawPasses, which binds the target, builds a view where 0
 * to 1 spans it each way, and issues a Device call for each chosen shader pass. Filter chains
 * blits through a temporary texture, and clears and read-back go to Device directly. Target and
 * scissor are shared device state, so the functions that set a scissor lift it again before they
 * return.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/window/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarvish::Graphics {
namespace {

Vector2 UseWholeOf(RenderTexture* target) {
    const Vector2 size =
        target ? Vector2(target->Width(), target->Height()) : Vector2(Screen::Width(), Screen::Height());
    Device::SetTarget(target, Rect{0, 0, size.x, size.y});
    return size;
}

/// Within each of the scissors, in the target's pixels, when given: the same triangles, so every pixel drawn is
/// interpolated as it would have been without them.
void DrawPasses(RenderTexture* target, const Material& material, int onlyPass, Mesh& geometry, const Matrix4& model,
                Texture* source, const std::vector<Rect>* scissors = nullptr) {
    // A material without a shader draws nothing, and the target is then not even bound.
    Shader* shader = material.GetShader().get();
    if (!shader) return;
    // The label is put together only while timing is on, which spares a string for each draw
    // otherwise.
    const PassTimer::Scope timed(PassTimer::IsEnabled() ? "pass " + shader->Name() : std::string());
    const Matrix4 projection = glm::ortho(0.f, 1.f, 0.f, 1.f);
    // UseWholeOf is called for its effect as well as its result: it binds the target here, before
    // the first draw below.
    const ViewUniforms view{.Projection = projection,
                            .ViewProjection = projection,
                            .TargetSize = UseWholeOf(target),
                            .Time = static_cast<float>(Time::Now())};
    const ObjectUniforms object{.Model = model, .MainTexture = source};
    for (int pass = 0; pass < shader->PassCount(); ++pass) {
        if (onlyPass != AllPasses && onlyPass != pass) continue;
        const Device::DrawCall call{
            .Geometry = geometry, .Values = material, .Code = *shader, .Pass = pass, .Object = object};
        // A null list stands for the whole target; an empty one would run the loop zero times and
        // draw nothing.
        if (!scissors) {
            Device::Draw(call, view);
            continue;
        }
        for (const Rect& area : *scissors) {
            Device::SetScissor(area);
            Device::Draw(call, view);
        }
        // Lifted after each pass, or later drawing would stay confined to the last area.
        Device::SetScissor(std::nullopt);
    }
}

void DrawPasses(RenderTexture* target, const Material& material, int onlyPass, const Rect& area, Texture* source,
                const std::vector<Rect>* scissors = nullptr) {
    static const std::shared_ptr<Mesh> quad = Mesh::Load("quad");
    // The model matrix takes -0.5 to 0.5 onto the area. For {0.5, 0, 0.5, 1} the centre is (0.75,
    // 0.5) and the scale (0.5, 1), so x runs from 0.5 to 1.
    const Vector3 center(area.X + area.Width / 2, area.Y + area.Height / 2, 0);
    DrawPasses(target, material, onlyPass, *quad,
               glm::scale(glm::translate(Matrix4(1), center), Vector3(area.Width, area.Height, 1)), source, scissors);
}

} // namespace

bool IsAvailable() {
    return Device::IsOpen();
}

void SetEnabled(bool enabled) {
    Device::SetSuspended(!enabled);
}

bool IsSuspended() {
    return Device::IsSuspended();
}

void Clear(RenderTexture* target, const Color& color, bool depthAndStencil) {
    UseWholeOf(target);
    Device::Clear(color, depthAndStencil);
}

void Clear(RenderTexture* target, const Color& color, const std::vector<Rect>& pixels) {
    UseWholeOf(target);
    // An empty list clears nothing but still leaves the target bound.
    for (const Rect& area : pixels) {
        Device::SetScissor(area);
        Device::Clear(color, false);
    }
    Device::SetScissor(std::nullopt);
}

void Blit(Texture& source, RenderTexture* target) {
    // Drawn rather than copied: a software rasteriser copies on this thread, after waiting for all that is queued.
    if (!IsAvailable()) return;
    // Made on the first call that gets past the check above, then kept for later ones.
    static const std::shared_ptr<Material> copy = Material::Create("Hidden/Copy");
    Blit(source, target, *copy);
}

void Blit(Texture& source, RenderTexture* target, const Material& material, int pass) {
    DrawPasses(target, material, pass, {0, 0, 1, 1}, &source);
}

void Blit(Texture& source, RenderTexture* target, const Material& material, Mesh& parts) {
    if (parts.VertexCount() > 0) DrawPasses(target, material, AllPasses, parts, Matrix4(1), &source);
}

void Blit(Texture& source, RenderTexture* target, const Material& material, const std::vector<Rect>& pixels) {
    if (!pixels.empty()) DrawPasses(target, material, AllPasses, {0, 0, 1, 1}, &source, &pixels);
}

void Filter(RenderTexture& picture, const Material& material, int onlyPass) {
    // The shader is tested here because the loop below reads its pass count through the pointer.
    if (!IsAvailable() || !material.GetShader()) return;
    const auto result = RenderTexture::Temporary(picture.Width(), picture.Height());
    for (int pass = 0; pass < material.GetShader()->PassCount(); ++pass) {
        if (onlyPass != AllPasses && onlyPass != pass) continue;
        Blit(picture, result.get(), material, pass);
        // A picture with several samples gets the result drawn back into it; otherwise the two
        // exchange pixels, which saves a draw. Either way the picture holds this pass's result
        // before the next pass reads it.
        if (picture.Samples() > 1)
            Blit(*result, &picture);
        else
            picture.SwapPixels(*result);
    }
}

void DrawQuad(RenderTexture* target, const Material& material, int pass, const Rect& area) {
    DrawPasses(target, material, pass, area, nullptr);
}

void CopyScreen(RenderTexture& target) {
    Device::CopyScreen(target);
}

Image ReadPixels(RenderTexture& source) {
    return Device::ReadPixels(&source);
}

Image ReadScreen() {
    // The null source means the screen, whose alpha is then overwritten with full.
    Image image = Device::ReadPixels(nullptr);
    image.MakeOpaque();
    return image;
}

} // namespace Tarvish::Graphics
