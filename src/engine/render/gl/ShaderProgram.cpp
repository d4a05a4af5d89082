#include "engine/render/gl/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderPrelude.h"
#include "engine/render/shading/PropertyValues.h"

#include <epoxy/gl.h>

#include <map>
#include <sstream>

namespace Tarvish {

enum class ShaderProgram::Feed : uint8_t {
    Property,
    Model,
    BoneRows,
    View,
    Projection,
    ViewProjection,
    CameraRight,
    CameraUp,
    CameraForward,
    CameraPosition,
    ScreenSize,
    Time,
};

namespace {

/// The compiler numbers the lines of the composed text, so the first line it complains of is quoted.
std::string QuoteFaultyLine(const std::string& text, const std::string& complaint) {
    const size_t colon = complaint.find("0:");
    int number = colon == std::string::npos ? 0 : std::atoi(complaint.c_str() + colon + 2);
    std::istringstream lines(text);
    std::string line;
    while (number-- > 0) std::getline(lines, line);
    return line.empty() ? "" : "at: " + line;
}

/// Returns the compiler's complaint, if any.
std::string AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char complaint[2048] = "";
    if (!compiled) glGetShaderInfoLog(stage, sizeof complaint, nullptr, complaint);
    glAttachShader(program, stage);
    glDeleteShader(stage);
    return compiled ? "" : complaint + QuoteFaultyLine(text, complaint);
}

} // namespace

bool ShaderProgram::Prepare(const ShaderSource& source, int pass, uint32_t variant) {
    if (!_program.Ensure()) return _linked;
    const GLuint program = _program.Name();
    std::string complaint =
        AttachStage(program, GL_VERTEX_SHADER, ComposeShaderStage(source, pass, variant, ShaderStage::Vertex)) +
        AttachStage(program, GL_FRAGMENT_SHADER, ComposeShaderStage(source, pass, variant, ShaderStage::Fragment));
    glLinkProgram(program);
    // The linked program is all that draws; its stages, deleted once attached, keep their source and compiled forms in
    // the driver until they are let go of.
    GLuint stages[2] = {};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program, 2, &stageCount, stages);
    for (GLsizei stage = 0; stage < stageCount; ++stage) glDetachShader(program, stages[stage]);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    _linked = linked != 0;
    if (_linked) {
        FindUniforms(source);
        return true;
    }
    if (char linkerWords[2048] = ""; complaint.empty()) {
        glGetProgramInfoLog(program, sizeof linkerWords, nullptr, linkerWords);
        complaint = linkerWords;
    }
    Log::Error("The shader '" + source.Name + "' does not compile: " + complaint);
    return false;
}

void ShaderProgram::FindUniforms(const ShaderSource& source) {
    static const std::map<std::string, Feed, std::less<>> given{
        {"uModel", Feed::Model},
        {"uBoneRows[0]", Feed::BoneRows},
        {"uView", Feed::View},
        {"uProjection", Feed::Projection},
        {"uViewProjection", Feed::ViewProjection},
        {"uCameraRight", Feed::CameraRight},
        {"uCameraUp", Feed::CameraUp},
        {"uCameraForward", Feed::CameraForward},
        {"uCameraPosition", Feed::CameraPosition},
        {"uScreenSize", Feed::ScreenSize},
        {"uTime", Feed::Time},
    };
    const GLuint program = _program.Name();
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    _uniforms.assign(count, {});
    int textureUnits = 0;
    for (int i = 0; i < count; ++i) {
        Uniform& uniform = _uniforms[i];
        char name[128];
        GLint size = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &uniform.Type, name);
        uniform.Id = name;
        uniform.Location = glGetUniformLocation(program, name);
        if (const auto found = given.find(name); found != given.end()) uniform.From = found->second;
        if (uniform.Type != GL_SAMPLER_2D) continue;
        const auto declared = std::ranges::find(source.Properties, uniform.Id, &ShaderProperty::Id);
        uniform.DefaultTexture =
            Texture::Plain(declared == source.Properties.end() ? "white" : declared->DefaultTexture);
        uniform.TextureUnit = ++textureUnits; // Unit 0 is left for uploads.
        glUniform1i(uniform.Location, uniform.TextureUnit);
    }
}

void ShaderProgram::Use(const PropertyValues& material, const ViewUniforms& view, const ObjectUniforms& object) {
    glUseProgram(_program.Name());
    for (Uniform& uniform : _uniforms) {
        switch (uniform.From) {
        case Feed::Property: SendProperty(uniform, material, object); break;
        case Feed::Model: Send(uniform, object.Model); break;
        case Feed::View: Send(uniform, view.View); break;
        case Feed::Projection: Send(uniform, view.Projection); break;
        case Feed::ViewProjection: Send(uniform, view.ViewProjection); break;
        case Feed::CameraRight: Send(uniform, view.CameraToWorld[0]); break;
        case Feed::CameraUp: Send(uniform, view.CameraToWorld[1]); break;
        case Feed::CameraForward: Send(uniform, view.CameraToWorld[2]); break;
        case Feed::CameraPosition: Send(uniform, view.CameraToWorld[3]); break;
        case Feed::ScreenSize: Send(uniform, Vector4(view.TargetSize, 0, 0)); break;
        case Feed::Time: Send(uniform, Vector4(view.Time)); break;
        case Feed::BoneRows:
            glUniform4fv(uniform.Location, static_cast<GLsizei>(object.BoneRows.size()), &object.BoneRows[0].x);
            break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void ShaderProgram::SendProperty(Uniform& uniform, const PropertyValues& material, const ObjectUniforms& object) {
    static const PropertyId mainTexture = "_MainTex";
    const PropertyValues::Value* value = material.Find(uniform.Id);
    if (!value) value = ShaderGlobals().Find(uniform.Id);

    if (uniform.Type == GL_SAMPLER_2D) {
        const auto* held = std::get_if<std::shared_ptr<Texture>>(value);
        Texture* texture = held && *held ? held->get() : uniform.DefaultTexture.get();
        if (object.MainTexture && uniform.Id == mainTexture) texture = object.MainTexture;
        glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
        texture->Bind();
    } else if (uniform.Type == GL_FLOAT_MAT4) {
        const auto* held = std::get_if<Matrix4>(value);
        Send(uniform, held ? *held : Matrix4(1));
    } else {
        const auto* held = std::get_if<Vector4>(value);
        Send(uniform, held ? *held : Vector4(0));
    }
}

void ShaderProgram::Send(Uniform& uniform, const Vector4& value) {
    if (uniform.Sent && (*uniform.Sent)[0] == value) return;
    uniform.Sent.emplace(0)[0] = value;
    switch (uniform.Type) {
    case GL_FLOAT: glUniform1f(uniform.Location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &value.x); break;
    default: glUniform1i(uniform.Location, static_cast<GLint>(value.x)); break;
    }
}

void ShaderProgram::Send(Uniform& uniform, const Matrix4& value) {
    if (uniform.Sent == value) return;
    uniform.Sent = value;
    glUniformMatrix4fv(uniform.Location, 1, false, &value[0].x);
}

} // namespace Tarvish
