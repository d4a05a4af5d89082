/*
 * Looks in the running process for the two symbols of a census library and, when both are found,
 * sends it a line of text about a watched driver call during which its count of compiles moved. A
 * watch takes the count as it is made and compares it when asked to note, and only then is the
 * line put together. The descriptions are read back from the GL state of that moment, so they must
 * be taken before anything else is bound.
 */
#include "engine/render/gl/DriverCensus.h"

#include "engine/base/Strings.h"
#include "engine/render/gl/VertexAttribute.h"

#include <dlfcn.h>
#include <epoxy/gl.h>

#include <atomic>
#include <unordered_map>
#include <vector>

namespace Tarvish::DriverCensus {
namespace {

/// What the census library gives: how many pieces the driver has compiled, and where a line of ours goes.
struct Census {
    const std::atomic<unsigned>* Compiles = nullptr;
    void (*NoteLine)(const char*) = nullptr;
};

// The lookup runs once, at the first call, and its answer stands for the rest of the process: a
// library loaded later goes unnoticed.
const Census& Loaded() {
    static const Census census = [] {
        Census found;
        found.Compiles = static_cast<const std::atomic<unsigned>*>(dlsym(RTLD_DEFAULT, "tarvish_census_compiles"));
        found.NoteLine = reinterpret_cast<void (*)(const char*)>(dlsym(RTLD_DEFAULT, "tarvish_census_note"));
        // Either both pointers are set or neither, so a test of Compiles alone vouches for
        // NoteLine too.
        if (!found.Compiles || !found.NoteLine) found = {};
        return found;
    }();
    return census;
}

// Relaxed order is enough, as the number is only compared with an earlier one and no other data is
// read on the strength of it.
unsigned CompilesSoFar() {
    return IsTaken() ? Loaded().Compiles->load(std::memory_order_relaxed) : 0;
}

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::string DescribeTarget() {
    const GLint framebuffer = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
    if (framebuffer == 0) return "window";
    std::string target = Concat("framebuffer ", framebuffer);
    struct Attachment {
        GLenum Point;
        std::vector<GLenum> Sizes;
    };
    const Attachment attachments[] = {{GL_COLOR_ATTACHMENT0,
                                       {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                                        GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE}},
                                      {GL_DEPTH_ATTACHMENT, {GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE}},
                                      {GL_STENCIL_ATTACHMENT, {GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE}}};
    for (const Attachment& attachment : attachments) {
        GLint kind = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment.Point,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
        // Eight bits a colour channel, 24 of depth and no stencil give " 8888 24 -". A missing
        // attachment is skipped, since asking for its sizes is a GL error.
        target += kind == GL_NONE ? " -" : " ";
        if (kind == GL_NONE) continue;
        for (GLenum size : attachment.Sizes) {
            GLint bits = 0;
            glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment.Point, size, &bits);
            target += std::to_string(bits);
        }
    }
    return target;
}

} // namespace

std::string DescribeVertexLayout() {
    std::string layout;
    for (GLuint attribute = 0; attribute < VertexAttribute::Count; ++attribute) {
        GLint enabled = 0, size = 0, type = 0, stride = 0;
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) continue;
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        void* offset = nullptr;
        glGetVertexAttribPointerv(attribute, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        // Three floats at byte 12 of a 32-byte vertex, read by attribute 1, come out as
        // "1=3x5126/32@12", the type being GL's own number. With a buffer bound, the pointer is an
        // offset into it.
        layout += Concat(layout.empty() ? "" : " ", attribute, "=", size, "x", type, "/", stride, "@",
                         reinterpret_cast<uintptr_t>(offset));
    }
    return layout;
}

namespace {

/// The units that the program's samplers read.
const std::vector<GLint>& SamplerUnits(GLuint program) {
    static std::unordered_map<GLuint, std::vector<GLint>> known;
    // An entry is made even for a program without samplers, so a name already seen is not queried
    // again. The reference handed back outlasts later insertions, since unordered_map does not
    // move its elements.
    auto [found, added] = known.try_emplace(program);
    if (!added) return found->second;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        if (type != GL_SAMPLER_2D) continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name), &unit);
        found->second.push_back(unit);
    }
    return found->second;
}

std::string DescribeTextures(GLuint program) {
    std::string textures = "textures:";
    // The texture queries answer for the active unit alone, so it is moved along in the loop and
    // put back at the end; otherwise the caller's next bind would land on another unit.
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    for (GLint unit : SamplerUnits(program)) {
        glActiveTexture(GL_TEXTURE0 + unit);
        const GLint texture = Integer(GL_TEXTURE_BINDING_2D);
        GLint format = 0, width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        textures += Concat(" ", unit, "=", texture, ":", format, ":", width, "x", height);
        for (GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T,
                                 GL_TEXTURE_MAX_LEVEL, GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_A}) {
            GLint value = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
            textures += Concat(":", value);
        }
    }
    glActiveTexture(active);
    return textures;
}

} // namespace

bool IsTaken() {
    return Loaded().Compiles != nullptr;
}

Watch::Watch() : _before(CompilesSoFar()) {}

bool Watch::Compiled() const {
    // Testing for a difference, not for a greater count, still holds when the unsigned count wraps
    // round to 0.
    return IsTaken() && CompilesSoFar() != _before;
}

// Calls through the pointer untested: Watch::Note comes here only after Compiled has found a
// census.
void Watch::NoteLine(const std::string& line) {
    Loaded().NoteLine(line.c_str());
}

void Note(const std::string& line) {
    if (IsTaken()) Loaded().NoteLine(line.c_str());
}

std::string DescribeBoundDraw() {
    const auto program = static_cast<GLuint>(Integer(GL_CURRENT_PROGRAM));
    return Concat("program ", program, " | target ", DescribeTarget(), " | vertices ", Integer(GL_VERTEX_ARRAY_BINDING),
                  ": ", DescribeVertexLayout(), " | ", DescribeTextures(program));
}

} // namespace Tarvish::DriverCensus
