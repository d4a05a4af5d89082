// The GL calls behind cameras and screen passes. Every function does nothing while there is no context.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/gl/ShaderProgram.h"

#include <optional>

namespace Tarvish {

class DrawSignature;

class Material;
class Mesh;
struct RenderState;
class RenderTexture;
class Shader;

namespace Device {

enum class ScreenKind { Window, Texture };

struct DrawCall {
    Mesh& Geometry;
    int SubMesh = 0;
    const Material& Values;
    Shader& Code;
    int Pass = 0;
    ObjectUniforms Object;
    bool Batched = false;
};

void Open(ScreenKind screen);
void Close();
/// Where the screen is drawn from now on: a window's screen can be drawn for a while into a texture of the device's
/// own, which is then not shown, as it is offscreen.
void SetScreenKind(ScreenKind screen);
ScreenKind GetScreenKind();
/// Whether the screen has a depth and a stencil buffer. The game asks for none, since it draws onto the screen with
/// neither, but a window system may give them all the same.
bool ScreenHasDepth();
bool IsOpen();
/// A suspended device acts as if it were closed, except that it can be read.
void SetSuspended(bool suspended);
/// Suspended with a context open.
bool IsSuspended();
/// Lets the device work on one frame while the next is prepared, and no further ahead.
void WaitForPreviousFrame();
/// Waits until all the drawing sent so far is done, so that what a count of the work of some frames takes in is the
/// work of those frames alone, whatever the frames before left to the driver.
void Finish();

/// Null is the screen. The viewport is in pixels.
void SetTarget(RenderTexture* target, const Rect& viewport);
/// Clears the viewport, or the part of it that a scissor leaves.
void Clear(const std::optional<Color>& color, bool depthAndStencil);
/// Confines the clearing and the drawing into the target to a rectangle of its pixels, rounded out to whole ones,
/// until it is lifted or another target is set.
void SetScissor(const std::optional<Rect>& pixels);
void Draw(const DrawCall& call, const ViewUniforms& view);
/// While on, draws keep in the target's alpha how much of whatever will lie under it they hide, their colour weighted
/// by that (premultiplied): so the picture can be laid over another later, as the draws would have blended over it.
/// The alpha's blending is worked out from the colour's.
void SetDrawingApart(bool apart);
/// Whether a pass can be drawn so: its colour is laid over what lies under it, or added to it, or replaces it, in all
/// channels or none; and it neither writes the depth nor uses the stencil, which such a picture need not have.
bool BlendsApart(const RenderState& state, const Material& material);
/// Whether a pass writes the depth or uses the stencil.
bool UsesDepthOrStencil(const RenderState& state, const Material& material);
/// Whether a pass leaves its target as it was wherever what it draws has an alpha of 0: it lays its colour over by its
/// alpha or adds it, adds nothing to the alpha, and writes neither the depth nor the stencil.
bool LeavesUnchangedWithoutAlpha(const RenderState& state, const Material& material);
/// The destination must have one sample. At another size than the screen's, the screen is scaled to it, filtered.
void CopyScreen(RenderTexture& destination);
/// Copies the colour, depth and stencil of one picture into another of the same size, both with a depth of their own
/// and one sample.
void CopyWhole(RenderTexture& source, RenderTexture& destination);
/// Whether the program of a draw reads the clock: a variant whose keywords leave out the code that does, does not.
/// Taken to read it while the program is not made yet.
bool ReadsTime(const DrawCall& call);
/// Writes out the variant of a draw's program and the values of the globals that it reads where the material has none.
void AddGlobalsTo(const DrawCall& call, DrawSignature& signature);
/// Transparent black without a context.
Image ReadPixels(RenderTexture* source);

} // namespace Device
} // namespace Tarvish
