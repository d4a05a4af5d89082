// Drawing outside any camera: copies between textures, screen passes and read-back.
// A null target is the screen. Without a GL context nothing is drawn and pictures read back blank.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

#include <vector>

namespace Tarvish {

class Material;
class Mesh;
class RenderTexture;
class Texture;

namespace Graphics {

constexpr int AllPasses = -1;

/// Whether there is a GL context, and drawing is on.
bool IsAvailable();
/// While off, cameras still cull but nothing is drawn: for running frames that nobody will look at.
void SetEnabled(bool enabled);
/// Whether drawing is off in spite of a GL context: what the cameras drew last is then a frame old.
bool IsSuspended();

/// Also clears the depth and stencil, unless told otherwise.
void Clear(RenderTexture* target, const Color& color, bool depthAndStencil = true);
/// Clears the colour of only those pixels, in the target's pixels from the bottom left: a clear costs a software
/// rasteriser a pass over every pixel that it takes in.
void Clear(RenderTexture* target, const Color& color, const std::vector<Rect>& pixels);
/// Stretches the source over the whole target.
void Blit(Texture& source, RenderTexture* target);
/// The same through a material, which sees the source as "_MainTex". Source and target must differ.
void Blit(Texture& source, RenderTexture* target, const Material& material, int pass = AllPasses);
/// The same over only those parts of the target that a mesh covers, whose positions and first uvs both give places in
/// fractions of it.
void Blit(Texture& source, RenderTexture* target, const Material& material, Mesh& parts);
/// The same as the whole-target one, within only those pixels of the target, from the bottom left: each pixel is the
/// same as the whole draw's, since the same triangles are drawn, and the rest are left as they were.
void Blit(Texture& source, RenderTexture* target, const Material& material, const std::vector<Rect>& pixels);
/// Redraws a texture through a material; each pass sees the result of the one before as "_MainTex".
void Filter(RenderTexture& picture, const Material& material, int pass = AllPasses);
/// Draws a material over a part of the target given in fractions of it, with uvs from 0 to 1.
void DrawQuad(RenderTexture* target, const Material& material, int pass = AllPasses, const Rect& area = {0, 0, 1, 1});

/// Copies what has been drawn this frame into a texture, scaled to its size if that is not the screen's: one copy
/// where a smaller picture of the screen is wanted, and no copy at the screen's size on the way.
void CopyScreen(RenderTexture& target);
Image ReadPixels(RenderTexture& source);
/// What has been drawn this frame, opaque.
Image ReadScreen();

} // namespace Graphics
} // namespace Tarvish
