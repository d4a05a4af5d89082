// One compiled variant of a shader pass, with the uniform values it was last given. Variants that come to the same
// code, as two shaders that differ only in their blending or the defaults of their properties, share one linked
// program.
#pragma once

#include "engine/math/Vector.h"
#include "engine/render/gl/GpuHandle.h"
#include "engine/render/shading/ShaderSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

class DrawSignature;
class PropertyValues;
class Texture;

/// What the prelude's uniforms say of the camera.
struct ViewUniforms {
    Matrix4 View{1};
    Matrix4 Projection{1};
    Matrix4 ViewProjection{1};
    Matrix4 CameraToWorld{1};
    Vector2 TargetSize{1, 1};
    float Time = 0;
};

/// What they say of the object.
struct ObjectUniforms {
    Matrix4 Model{1};
    std::span<const Vector4> BoneRows; ///< Three rows a bone, from the mesh's space to the world.
    Texture* MainTexture = nullptr;    ///< In place of the material's.
};

class ShaderProgram {
public:
    static constexpr uint32_t SkinnedVariant = 1u << 30;
    static constexpr uint32_t BatchedVariant = 1u << 31;

    ShaderProgram();
    ~ShaderProgram();

    /// False when the variant does not compile.
    bool Prepare(const ShaderSource& source, int pass, uint32_t variant);
    void Use(const PropertyValues& material, const ViewUniforms& view, const ObjectUniforms& object);
    /// Whether the linked program uses the clock: code under a keyword that is off is left out of it.
    bool ReadsTime() const;
    /// Writes out the values that the globals give the uniforms it reads, where the material gives none.
    void AddGlobalsTo(const PropertyValues& material, DrawSignature& signature) const;

    /// How many programs are linked for all the variants in use, each of which the driver holds with its compiled
    /// forms.
    static size_t LinkedCount();

private:
    enum class Feed : uint8_t;
    struct Linked;

    /// Its default texture, should the material and the globals give none, is the shader's own: see _defaultTextures.
    struct Uniform {
        PropertyId Id;
        Feed From{};
        int Location = 0;
        unsigned Type = 0;
        int TextureUnit = 0;
        std::optional<Matrix4> Sent; ///< A vector is its first column.
    };

    void FindDefaultTextures(const ShaderSource& source);
    static void SendProperty(Uniform& uniform, Texture* defaultTexture, const PropertyValues& material,
                             const ObjectUniforms& object);
    static void Send(Uniform& uniform, const Vector4& value);
    static void Send(Uniform& uniform, const Matrix4& value);

    std::shared_ptr<Linked> _linked;
    /// By uniform of the linked program, as this shader declares them; null for what is no texture.
    std::vector<std::shared_ptr<Texture>> _defaultTextures;
    /// Which linking of the shared program they were found for.
    int _defaultsFound = 0;
};

} // namespace Tarvish
