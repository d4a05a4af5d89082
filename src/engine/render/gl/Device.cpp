#include "engine/render/gl/Device.h"

#include "engine/base/Strings.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/DriverCensus.h"
#include "engine/render/gl/PassTimer.h"
#include "engine/render/gl/VertexAttribute.h"
#include "engine/window/Screen.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Tarvish::Device {
namespace {

// Each table is in the order of its enum in RenderState.h.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum Comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum StencilOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum CulledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};
constexpr GLuint AllStencilBits = 0xff;
/// A software rasteriser sets up what is drawn into a target on this thread and shades it on its own threads, but only
/// once the drawing is sent on; the first read of the target, such as a screen pass's of the world's picture, waits
/// for all of it. Sending a large camera's drawing on after every so many triangles lets its first part be shaded
/// while the rest is set up, and leaves only the last part to wait for. Each part costs those threads a visit to every
/// tile of the target, which in a window 1280 x 720 is some 2.5 ms of processor time: a creative island with sixteen
/// visitors about the player draws some 34,000 triangles a frame, and a part of 20,000 cost it as much again as the
/// figures themselves. The count takes in the faces turned away, which the driver drops before shading. A GPU takes a
/// flush this seldom in its stride.
constexpr int TrianglesSentAtOnce = 40'000;

/// A RenderState with its properties looked up.
struct ResolvedState {
    GLenum Source, Destination, SourceAlpha, DestinationAlpha, DepthTest, Cull, StencilTest, StencilPass;
    int ColorMask, StencilReference;
    float OffsetFactor, OffsetUnits;
    bool DepthWrite, Mirrored;

    bool operator==(const ResolvedState&) const = default;
};

ScreenKind screenKind = ScreenKind::Window;
bool screenHasDepth = false;
bool windowHasDepth = false;
std::unique_ptr<RenderTexture> screenTexture;
std::optional<ResolvedState> stateInForce;
GLsync previousFrame = nullptr;
bool viewportIsPartial = false;
bool scissored = false;
bool isSuspended = false;
bool drawingApart = false;
/// Into the target since its drawing was last sent on.
int trianglesUnsent = 0;

/// Null when the target is the window itself.
RenderTexture* TextureOf(RenderTexture* target) {
    if (target || screenKind == ScreenKind::Window) return target;
    if (!screenTexture || screenTexture->Width() != Screen::Width() || screenTexture->Height() != Screen::Height()) {
        screenTexture = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
        screenTexture->Name = "Screen";
    }
    return screenTexture.get();
}

Screen::Resolution SizeOf(const RenderTexture* target) {
    return target ? Screen::Resolution{target->Width(), target->Height()}
                  : Screen::Resolution{Screen::Width(), Screen::Height()};
}

void BindForDrawing(RenderTexture* target) {
    if (RenderTexture* texture = TextureOf(target))
        texture->BindForDrawing();
    else
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

void BindForReading(RenderTexture* source) {
    if (RenderTexture* texture = TextureOf(source))
        texture->BindForReading();
    else
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

ResolvedState Resolve(const RenderState& state, const Material& material, bool mirrored) {
    const auto number = [&](const StateValue& value) {
        if (!value.Property) return value.Constant;
        const PropertyValues* scope = material.Find(value.Property) ? &material : &std::as_const(ShaderGlobals());
        return static_cast<int>(scope->GetFloat(value.Property));
    };
    const auto pick = [&](const auto& table, const StateValue& value) {
        return table[std::clamp<int>(number(value), 0, std::ssize(table) - 1)];
    };
    return {.Source = pick(BlendFactors, state.Source),
            .Destination = pick(BlendFactors, state.Destination),
            .SourceAlpha = pick(BlendFactors, state.SourceAlpha),
            .DestinationAlpha = pick(BlendFactors, state.DestinationAlpha),
            .DepthTest = pick(Comparisons, state.DepthTest),
            .Cull = pick(CulledFaces, state.Cull),
            .StencilTest = pick(Comparisons, state.StencilTest),
            .StencilPass = pick(StencilOperations, state.StencilPass),
            .ColorMask = number(state.ColorMask),
            .StencilReference = number(state.StencilReference),
            .OffsetFactor = state.OffsetFactor,
            .OffsetUnits = state.OffsetUnits,
            .DepthWrite = number(state.DepthWrite) != 0,
            .Mirrored = mirrored};
}

// What is left showing of the layer's underlay is scaled as the colour under the draw would be: by one minus the draw's
// alpha when it is laid over, not at all when it adds.
void KeepCoverage(ResolvedState& state) {
    state.SourceAlpha = state.Destination == GL_ONE ? GL_ZERO : GL_ONE;
    state.DestinationAlpha = state.Destination;
    if ((state.ColorMask & RenderState::RgbChannels) != 0) state.ColorMask |= RenderState::AlphaChannel;
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// A test that cannot fail is switched off, which spares a software rasteriser the buffer altogether.
void Apply(const ResolvedState& state) {
    if (stateInForce == state) return;
    stateInForce = state;
    Switch(GL_BLEND, state.Source != GL_ONE || state.Destination != GL_ZERO || state.SourceAlpha != GL_ONE ||
                         state.DestinationAlpha != GL_ZERO);
    glBlendFuncSeparate(state.Source, state.Destination, state.SourceAlpha, state.DestinationAlpha);
    Switch(GL_DEPTH_TEST, state.DepthTest != GL_ALWAYS || state.DepthWrite);
    glDepthFunc(state.DepthTest);
    glDepthMask(state.DepthWrite);
    Switch(GL_CULL_FACE, state.Cull != GL_NONE);
    if (state.Cull != GL_NONE) glCullFace(state.Cull);
    glFrontFace(state.Mirrored ? GL_CCW : GL_CW);
    glColorMask(state.ColorMask & 1, state.ColorMask >> 1 & 1, state.ColorMask >> 2 & 1, state.ColorMask >> 3 & 1);
    Switch(GL_STENCIL_TEST, state.StencilTest != GL_ALWAYS || state.StencilPass != GL_KEEP);
    glStencilFunc(state.StencilTest, state.StencilReference, AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, state.StencilPass);
    Switch(GL_POLYGON_OFFSET_FILL, state.OffsetFactor != 0 || state.OffsetUnits != 0);
    glPolygonOffset(state.OffsetFactor, state.OffsetUnits);
}

uint32_t VariantOf(const DrawCall& call) {
    uint32_t variant = call.Batched ? ShaderProgram::BatchedVariant : 0;
    if (!call.Object.BoneRows.empty()) variant |= ShaderProgram::SkinnedVariant;
    const std::vector<PropertyId>& keywords = call.Code.Source().Keywords;
    for (size_t i = 0; i < keywords.size(); ++i) {
        if (call.Values.HasKeyword(keywords[i]) || ShaderGlobals().HasKeyword(keywords[i])) variant |= 1u << i;
    }
    return variant;
}

/// The shader and the keywords of the material that are on, by which the pass timer tells draws apart.
std::string TimingLabelOf(const DrawCall& call) {
    std::string label = call.Code.Name();
    for (const PropertyId& keyword : call.Code.Source().Keywords) {
        if (call.Values.HasKeyword(keyword)) label += " " + keyword.Name();
    }
    return label;
}

/// For the census of the driver's variants, whose key holds these.
std::string Describe(const ResolvedState& state) {
    return Concat("blend ", state.Source, " ", state.Destination, " ", state.SourceAlpha, " ", state.DestinationAlpha,
                  " depth ", state.DepthTest, state.DepthWrite ? " written" : "", " cull ", state.Cull,
                  state.Mirrored ? " mirrored" : "", " stencil ", state.StencilTest, " ", state.StencilPass, " ref ",
                  state.StencilReference, " mask ", state.ColorMask, " offset ", state.OffsetFactor, " ",
                  state.OffsetUnits);
}

} // namespace

void Open(ScreenKind screen) {
    GpuHandle::ContextOpened();
    screenKind = screen;
    stateInForce.reset();
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // What a shader reads of data that the mesh lacks.
    for (GLuint attribute = VertexAttribute::Tangent; attribute < VertexAttribute::Count; ++attribute)
        glVertexAttrib4f(attribute, 0, 0, 0, 0);
    glVertexAttrib4f(VertexAttribute::Normal, 0, 1, 0, 0);
    glVertexAttrib4f(VertexAttribute::Color, 1, 1, 1, 1);
    GLint depthBits = 0, stencilBits = 0;
    if (screen == ScreenKind::Window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    }
    screenHasDepth = depthBits > 0 && stencilBits > 0;
    windowHasDepth = screenHasDepth;
}

void SetScreenKind(ScreenKind screen) {
    if (std::exchange(screenKind, screen) == screen) return;
    screenHasDepth = screen == ScreenKind::Window && windowHasDepth;
    if (screen == ScreenKind::Window) screenTexture.reset();
}

ScreenKind GetScreenKind() {
    return screenKind;
}

bool ScreenHasDepth() {
    return screenHasDepth;
}

void Close() {
    glDeleteSync(std::exchange(previousFrame, nullptr));
    screenTexture.reset();
    GpuHandle::ContextClosed();
}

bool IsOpen() {
    return GpuHandle::HasContext() && !isSuspended;
}

void SetSuspended(bool suspended) {
    isSuspended = suspended;
}

bool IsSuspended() {
    return GpuHandle::HasContext() && isSuspended;
}

void WaitForPreviousFrame() {
    if (!IsOpen()) return;
    const PassTimer::Scope timed(PassTimer::IsEnabled() ? "previous frame" : std::string());
    constexpr GLuint64 PatienceNanoseconds = 10'000'000'000;
    const GLsync finished = std::exchange(previousFrame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    trianglesUnsent = 0;
    if (finished) {
        glClientWaitSync(finished, 0, PatienceNanoseconds);
        glDeleteSync(finished);
    }
}

void Finish() {
    if (!IsOpen()) return;
    glFinish();
    trianglesUnsent = 0;
}

void SetTarget(RenderTexture* target, const Rect& viewport) {
    if (!IsOpen()) return;
    BindForDrawing(target);
    // The count is of the drawing into one target: binding another sends that drawing on.
    trianglesUnsent = 0;
    const glm::ivec2 corner = glm::round(viewport.Min());
    const glm::ivec2 size = glm::round(viewport.Size());
    viewportIsPartial = SizeOf(target) != Screen::Resolution{size.x, size.y};
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (std::exchange(scissored, false)) glDisable(GL_SCISSOR_TEST);
}

void SetScissor(const std::optional<Rect>& pixels) {
    if (!IsOpen()) return;
    scissored = pixels.has_value();
    if (pixels) {
        const glm::ivec2 low = glm::floor(pixels->Min()), high = glm::ceil(pixels->Max());
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }
    Switch(GL_SCISSOR_TEST, scissored);
}

void Clear(const std::optional<Color>& color, bool depthAndStencil) {
    if (!IsOpen() || (!color && !depthAndStencil)) return;
    const DriverCensus::Watch census;
    stateInForce.reset();
    glColorMask(true, true, true, true);
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    Switch(GL_SCISSOR_TEST, viewportIsPartial || scissored);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    Switch(GL_SCISSOR_TEST, scissored);
    census.Note([] { return "clear"; });
}

void Draw(const DrawCall& call, const ViewUniforms& view) {
    const PassTimer::DrawScope timed(call.Geometry);
    const DriverCensus::Watch census;
    ShaderProgram* program = IsOpen() ? call.Code.Program(call.Pass, VariantOf(call)) : nullptr;
    if (!program) return;
    if (PassTimer::IsEnabled()) PassTimer::WillDraw(TimingLabelOf(call));
    program->Use(call.Values, view, call.Object);
    const bool mirrored = glm::determinant(glm::mat3(call.Object.Model)) < 0;
    ResolvedState state = Resolve(call.Code.Source().Passes[call.Pass].State, call.Values, mirrored);
    if (drawingApart) KeepCoverage(state);
    Apply(state);
    // What is laid over what is there takes a mesh's faces back to front where their order was made for the depth.
    call.Geometry.Submit(call.SubMesh, state.Destination != GL_ZERO);
    trianglesUnsent += static_cast<int>(call.Geometry.Triangles(call.SubMesh).size() / 3);
    if (trianglesUnsent >= TrianglesSentAtOnce) {
        glFlush();
        trianglesUnsent = 0;
    }
    census.Note([&] {
        return Concat("draw ", TimingLabelOf(call), " pass ", call.Pass, " variant ", VariantOf(call), " | ",
                      Describe(state), " | ", DriverCensus::DescribeBoundDraw());
    });
}

void SetDrawingApart(bool apart) {
    drawingApart = apart;
}

bool BlendsApart(const RenderState& state, const Material& material) {
    const ResolvedState resolved = Resolve(state, material, false);
    const int colors = resolved.ColorMask & RenderState::RgbChannels;
    const bool laid = resolved.Destination == GL_ZERO || resolved.Destination == GL_ONE ||
                      resolved.Destination == GL_ONE_MINUS_SRC_ALPHA;
    const bool stencilled = resolved.StencilTest != GL_ALWAYS || resolved.StencilPass != GL_KEEP;
    return laid && (resolved.Source == GL_ONE || resolved.Source == GL_SRC_ALPHA || resolved.Source == GL_ZERO) &&
           (colors == 0 || colors == RenderState::RgbChannels) && !resolved.DepthWrite && !stencilled;
}

bool UsesDepthOrStencil(const RenderState& state, const Material& material) {
    const ResolvedState resolved = Resolve(state, material, false);
    return resolved.DepthWrite || resolved.StencilTest != GL_ALWAYS || resolved.StencilPass != GL_KEEP;
}

bool LeavesUnchangedWithoutAlpha(const RenderState& state, const Material& material) {
    const ResolvedState resolved = Resolve(state, material, false);
    const auto either = [](GLenum factor, std::initializer_list<GLenum> factors) {
        return std::ranges::find(factors, factor) != factors.end();
    };
    // Only a pass that writes the stencil changes it; one that only tests it is as good as not drawn.
    const bool stencilled = resolved.StencilPass != GL_KEEP;
    return either(resolved.Source, {GL_SRC_ALPHA, GL_ZERO}) &&
           either(resolved.Destination, {GL_ONE_MINUS_SRC_ALPHA, GL_ONE}) &&
           either(resolved.SourceAlpha, {GL_SRC_ALPHA, GL_ONE, GL_ZERO}) &&
           either(resolved.DestinationAlpha, {GL_ONE_MINUS_SRC_ALPHA, GL_ONE}) && !resolved.DepthWrite && !stencilled;
}

void CopyScreen(RenderTexture& destination) {
    if (!IsOpen()) return;
    const auto [width, height] = SizeOf(nullptr);
    const auto [toWidth, toHeight] = SizeOf(&destination);
    BindForReading(nullptr);
    destination.BindForDrawing();
    const bool scaled = toWidth != width || toHeight != height;
    const DriverCensus::Watch census;
    glBlitFramebuffer(0, 0, width, height, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    census.Note([] { return "copy screen"; });
}

void CopyWhole(RenderTexture& source, RenderTexture& destination) {
    if (!IsOpen()) return;
    source.BindForReading();
    destination.BindForDrawing();
    const DriverCensus::Watch census;
    if (scissored) glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, destination.Width(), destination.Height(),
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    census.Note([] { return "copy whole"; });
}

bool ReadsTime(const DrawCall& call) {
    if (!call.Code.ReadsTime()) return false;
    const ShaderProgram* program = IsOpen() ? call.Code.Program(call.Pass, VariantOf(call)) : nullptr;
    return !program || program->ReadsTime();
}

void AddGlobalsTo(const DrawCall& call, DrawSignature& signature) {
    const uint32_t variant = VariantOf(call);
    signature.Add(variant);
    if (const ShaderProgram* program = IsOpen() ? call.Code.Program(call.Pass, variant) : nullptr)
        program->AddGlobalsTo(call.Values, signature);
}

Image ReadPixels(RenderTexture* source) {
    const auto [width, height] = SizeOf(source);
    Image image(width, height);
    if (!GpuHandle::HasContext()) return image;
    BindForReading(source);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    return image;
}

} // namespace Tarvish::Device
