/*
 * Builds the text of one shader stage by joining fixed pieces with the parts of a shader source.
 * The order carries meaning: version, defines, shared uniforms, stage prelude, property
 * declarations, then the code common to the file, common to the pass and of the stage itself, so
 * each piece can use what stands before it. Both stages of a program need the same source, pass
 * and variant, or their declarations may not match.
 */
#include "engine/render/gl/ShaderPrelude.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Tarvish {
namespace {

constexpr const char* BothStages = R"(
precision highp float;
precision highp int;
uniform mat4 uModel, uView, uProjection, uViewProjection;
uniform vec3 uCameraPosition, uCameraForward, uCameraRight, uCameraUp;
uniform vec2 uScreenSize;
uniform float uTime;
vec2 TransformUv(vec2 uv, vec4 transform) { return uv * transform.xy + transform.zw; }
vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }
)";

// The locations are those of VertexAttribute.
constexpr const char* VertexStage = R"(
#define VERTEX_STAGE
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv0;
layout(location = 5) in vec4 aUv1;
layout(location = 6) in vec4 aUv2;
layout(location = 7) in vec4 aUv3;
layout(location = 8) in vec4 aUv4;
layout(location = 9) in vec4 aUv5;
#ifdef BATCHED
layout(location = 10) in vec3 aOrigin;
vec3 ObjectOrigin() { return aOrigin; }
#else
vec3 ObjectOrigin() { return uModel[3].xyz; }
#endif
#ifdef SKINNED
layout(location = 11) in vec4 aBones;
layout(location = 12) in vec4 aWeights;
uniform vec4 uBoneRows[MAX_BONES * 3];
// A vertex follows its two heaviest bones (Mesh::SetSkin), which are all that nearly every vertex has.
vec4 SkinRow(int row) {
    ivec2 at = ivec2(aBones.xy) * 3 + row;
    return uBoneRows[at.x] * aWeights.x + uBoneRows[at.y] * aWeights.y;
}
vec3 ToWorld(vec4 local) { return vec3(dot(SkinRow(0), local), dot(SkinRow(1), local), dot(SkinRow(2), local)); }
#else
vec3 ToWorld(vec4 local) { return (uModel * local).xyz; }
#endif
vec3 WorldPosition() { return ToWorld(vec4(aPosition, 1.0)); }
vec3 WorldNormal() { return normalize(ToWorld(vec4(aNormal, 0.0))); }
)";

// With varying standing for out in the vertex stage and for in here, common code declares a value
// once: "varying vec2 vUv;" serves both stages.
constexpr const char* FragmentStage = R"(
#define FRAGMENT_STAGE
#define varying in
out vec4 fragColor;
)";

// A texture _MainTex also brings a vec4 _MainTexTransform, in the shape TransformUv takes: scale
// in xy, offset in zw.
std::string Declaration(const ShaderProperty& property) {
    const std::string& name = property.Id.Name();
    switch (property.Type) {
    case ShaderProperty::Kind::Float: return "uniform float " + name + ";\n";
    case ShaderProperty::Kind::Texture: return "uniform sampler2D " + name + ";\nuniform vec4 " + name + "Transform;\n";
    default: return "uniform vec4 " + name + ";\n";
    }
}

} // namespace

std::string ComposeShaderStage(const ShaderSource& source, int pass, uint32_t variant, ShaderStage stage) {
    // GLSL ES wants the version before anything else in the text.
    std::string text = "#version 300 es\n#define MAX_BONES " + std::to_string(Mesh::MaxBones) + "\n";
    // Bit i switches on keyword i: variant 5 defines keywords 0 and 2.
    for (size_t i = 0; i < source.Keywords.size(); ++i) {
        if (variant & (1u << i)) text += "#define " + source.Keywords[i].Name() + " 1\n";
    }
    // Both must stand before the vertex prelude, whose conditionals choose the attributes and the
    // way to world space by them.
    if (variant & ShaderProgram::SkinnedVariant) text += "#define SKINNED\n";
    if (variant & ShaderProgram::BatchedVariant) text += "#define BATCHED\n";
    text += BothStages;
    text += stage == ShaderStage::Vertex ? VertexStage : FragmentStage;
    for (const ShaderProperty& property : source.Properties) text += Declaration(property);
    const ShaderPass& code = source.Passes[pass];
    return text + source.Common + code.Common + (stage == ShaderStage::Vertex ? code.Vertex : code.Fragment);
}

} // namespace Tarvish
